// The events of an NF-e.
#pragma once

#include "componentes/nfe/eventos/KitEventos.h"
#include "platform/core/Event.h"

struct TKitImpressaoCCeSettings {
    int QtdeCopias = 1;
    QString LogotipoEmitente;
    QString ModeloRTM;
    QString LineDelimiter;
};

class TKitNFeEventos : public TKitEventos {
public:
    using TKitEventos::TKitEventos;

    TKitImpressaoCCeSettings ImpressaoCCeSettings;
    QString DiretorioDownloads;
    QString DiretorioTemporario;
    bool AnexarDanfePDF = false;
    bool SalvarLogsEmDisco = true;

    /// Each with the full name of a file that was written.
    Event<const QString&> OnXmlCanDestinatario;
    Event<const QString&> OnDownloadNFe;
};
