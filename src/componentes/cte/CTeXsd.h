// The CT-e engine's schema-driven data sets: the kit's, under the engine's own names and with its own errors.
#pragma once

#include "componentes/cte/CTeException.h"
#include "componentes/kit/xsd/KitXsdFacade.h"

namespace cte {

/// The errors of the data sets; they log nothing.
class EKitXSDException : public Exception {
public:
    using Exception::Exception;
};
// Deriving from EKitXSDException makes it count in the engine's IsXsdError, whose cast accepts
// derived types.
class EKitXSDEmptyParent : public EKitXSDException {
public:
    using EKitXSDException::EKitXSDException;
};
// A handler for EKitXSDEmptyParent takes this one too; to tell them apart, catch this type first.
class EKitXSDTx2EmptyParent : public EKitXSDEmptyParent {
public:
    using EKitXSDEmptyParent::EKitXSDEmptyParent;
};
class EKitXSDFileNotFound : public EKitXSDException {
public:
    using EKitXSDException::EKitXSDException;
};
class EKitXSDStartNodeNotFound : public EKitXSDException {
public:
    using EKitXSDException::EKitXSDException;
};

// The same object on each call; the caller does not own it. The classes below hand it to the kit
// as they are built, which is what gives them this engine's errors.
const TKitXsdEngine& XsdEngine();

using TKitXSDClientDataSetCTe = TKitXsdClientDataSet;
using TKitCTeXsdClientDatasetHandler = TKitXsdClientDatasetHandler;
using TKitXsdDatasetList = ::TKitXsdDatasetList;
using TKitXsdClientDatasetHandlerList = ::TKitXsdClientDatasetHandlerList;
using TKitCTeXsdDataSetNotifyEvent = Event<TKitXsdClientDataSet&>;
using TKitXsdBeforeGenerateNode = Event<TField&, int&>;

class TKitCTeCustomXsdDataset : public TKitXsdDocument {
public:
    explicit TKitCTeCustomXsdDataset(TComponent* owner = nullptr) : TKitXsdDocument(owner, XsdEngine()) {}
};

// Adds no behaviour to the kit's facade: both constructors only fix the engine, so a new
// constructor must pass XsdEngine() as well.
class TKitXSDDatasetCTe : public TKitXsdFacade {
public:
    explicit TKitXSDDatasetCTe(TComponent* owner = nullptr) : TKitXsdFacade(owner, XsdEngine()) {}
    TKitXSDDatasetCTe(TComponent* owner, const QString& aMappingFile, const QString& aConfigSection,
                      bool aCreateDatasets)
        : TKitXsdFacade(owner, XsdEngine(), aMappingFile, aConfigSection, aCreateDatasets)
    {}
};

} // namespace cte
