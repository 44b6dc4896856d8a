// The recipient-manifestation events of one access key, with what the authority's service answered to each.
#pragma once

#include "frame/Frame.h"

class TF_HistoricoManifesto : public TF_DetailGrid5 {
public:
    TF_HistoricoManifesto();

    /// "Sincronizar": the same key read again, with the events recorded meanwhile.
    void B_GravaClick() override;
    /// Reads the events of the key.
    void Abre(const QString& chave);

    QString chave;
    QString sEspecie;
    QString empresa;

    TQuery Q_Historico{this};
    TDBGrid view_Historico{this, Q_Historico};
    TLabel lbRetorno{this, "   Retorno Web Service", {.bold = true}};
    TDBMemo DBMemo1{this, {Q_Historico, "WEBSERVICE_RETORNO"}, {.lines = 5, .readOnly = true}};
};

inline FormVar<TF_HistoricoManifesto> F_HistoricoManifesto;
