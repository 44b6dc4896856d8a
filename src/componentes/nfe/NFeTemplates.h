// The texts of requests, envelopes and recipient documents, with "%s" for their values.
#pragma once

#include "componentes/nfe/NFeTypes.h"

/// Where the templates of one manual and state are found.
struct TKitNFeTemplates {
    TVersaoManual Manual = vm60;
    QString UF;
    QString DiretorioTemplates;
    QString DiretorioLogErro;

    /// From manual 5.0a on the templates are built in; before it they are the user's files, in the state's folder.
    QString LoadTemplate(const QString& nome) const;
    QString Preenchido(const QString& nome, const QStringList& valores) const;

    /// A SOAP envelope around a request. Before manual 6.0 its header names the state.
    QString Envelope(const QString& nome, const QString& corpo) const;
};
