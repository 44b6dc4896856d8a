// The errors of the MDF-e engine's schema-driven data sets; they log nothing.
#pragma once

#include "platform/core/Errors.h"

namespace mdfe {

class EKitXSDMDFeException : public Exception {
public:
    using Exception::Exception;
};
/// The document's structure is not that of the data sets.
class EKitXSDEmptyParent : public EKitXSDMDFeException {
public:
    using EKitXSDMDFeException::EKitXSDMDFeException;
};
/// A TX2 group without its parent.
class EKitXSDTx2EmptyParent : public EKitXSDEmptyParent {
public:
    using EKitXSDEmptyParent::EKitXSDEmptyParent;
};
class EKitXSDFileNotFound : public EKitXSDMDFeException {
public:
    using EKitXSDMDFeException::EKitXSDMDFeException;
};
class EKitXSDStartNodeNotFound : public EKitXSDMDFeException {
public:
    using EKitXSDMDFeException::EKitXSDMDFeException;
};

} // namespace mdfe
