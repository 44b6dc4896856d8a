// The check of a boleto's settings against those that the bank approved for its account and charge species: the
// settings in force are joined into a key, which is compared with the approved one field by field, or kept as the
// candidate while the account is still being approved.
#pragma once

#include "platform/core/Variant.h"

#include <QStringList>

class TDataSet;

/// The approval row of one account and charge species, while a check runs.
struct THomologacaoBoleto {
    double Id_homologacao_boleto = 0;
    /// "0" or empty: the account is still being approved.
    Variant Homologado;
    /// Enciphered.
    QString Chave_boleto;
    QString Data_chave_boleto;
    QString Usuario_chave_boleto;
    QString Versao_chave_boleto;
    QString Descricao_conta;
    double Sequencial_titulo_receber = 0;
    double Id_especie_cobranca = 0;
    double sequencial_conta_corrente = 0;
};

/// The state of the running check; empty between checks.
inline THomologacaoBoleto HomologacaoBoletoAtual;

/// What the boleto run knows of the current boleto besides its row.
struct BoletoEmHomologacao {
    const TDataSet& boleto;
    /// The company's financial and sales parameters; either may be missing.
    const TDataSet* financeiro = nullptr;
    const TDataSet* vendas = nullptr;
    /// Agency and account of the default and the correspondent account, parted by "|".
    QString agencia;
    QString postoAgencia;
    QString observacao;
};

/// Checks the boleto of the current row, leaving what differs in the divergence table.
void ValidaHomologacaoBoleto(const BoletoEmHomologacao& dados);
bool ExistemDivergenciasHomologacao();

/// The settings in force, in the order of the approved key, parted by "|".
QString MontaChaveHomologacao(const BoletoEmHomologacao& dados);
/// The labels of the key's fields, as a divergence names them.
const QStringList& CamposChaveHomologacao();

void CarregaHomologacaoBoleto(THomologacaoBoleto& homologacao, const Variant& conta, const Variant& especie);
void LimpaHomologacaoBoleto();
void LimpaDivergenciasHomologacao();
void ComparaChaveHomologacao(const QString& chave);
void ComparaCamposChave(const QStringList& aprovados, const QStringList& atuais);
void InsereDivergenciaHomologacao(const QString& campo, const QString& antigo, const QString& novo);
void GravaChaveHomologacao(const QString& chave);
