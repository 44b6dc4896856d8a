// The state taxpayer register, asked through the company's NF-e engine: is a customer enabled to buy?
#pragma once

#include "frame/Frame.h"

class TF_SEFAZ : public TF_Single_Form5 {
public:
    TF_SEFAZ();

    /// 0 when the register has the customer's registration in situation 1, 1 when in another, -1 when it gave no
    /// usable answer or could not be reached. With several registrations, the one of the customer's state
    /// registration counts.
    int ConsultaCNPJ(const QString& cnpj, const QString& uf, const Variant& empresa);

    /// The register's last answer.
    struct {
        QString XML;
    } XMLCadastro;

    /// The engine's settings; empty for "nfeConfig.ini" in the installation's folder.
    QString ArquivoConfiguracao;
};

inline FormVar<TF_SEFAZ> F_SEFAZ;

/// The situation of a registration in the register's answer, for the state registration given (any when empty):
/// 0 enabled, 1 not enabled, -1 none.
int SituacaoCadastro(const QString& resposta, const QString& inscricaoEstadual);
