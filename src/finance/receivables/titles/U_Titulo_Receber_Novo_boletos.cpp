// The list's boleto batch over the titles marked "Gerar".
#include "finance/receivables/titles/AcoesBoleto.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.sql.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

using sql = U_Titulo_Receber_Novo_sql;

namespace {

const QString semBoletos = "Geração de boletos dos títulos a receber";

/// What the reprint loop reads of a row, taken before any of them is worked on.
struct Marcado {
    Variant chave, empresa;
    QString tipoCobranca;
    bool liquidado = false;
};

} // namespace

void InsereInconsistencia(const QString& msg, const Variant& sequencial_titulo_receber)
{
    ExecSQL(sql::InsereInconsistencia, {{"TITULO", sequencial_titulo_receber}, {"MENSAGEM", msg}});
}

int TF_Titulo_Receber_Novo::QuantidadeSelecionados() const
{
    int quantidade = 0;
    for (const GridRow& row : grd_TituloReceber.Rows())
        if (row["check"].AsString() == "1")
            ++quantidade;
    return quantidade;
}

int TF_Titulo_Receber_Novo::QuantidadeBoletosNovos() const
{
    int quantidade = 0;
    for (const GridRow& row : grd_TituloReceber.Rows())
        if (row["check"].AsString() == "1" && row["QTDE_BOLETOS"].AsString() == "0")
            ++quantidade;
    return quantidade;
}

void TF_Titulo_Receber_Novo::ExibeDivergenciasHomologacao()
{
    if (!BoletosDosTitulos.ExibeDivergenciasHomologacao)
        Unavailable("Relatório de divergências da homologação de boletos");
    BoletosDosTitulos.ExibeDivergenciasHomologacao();
}

void TF_Titulo_Receber_Novo::b_BoletoClick()
{
    const int selecionados = QuantidadeSelecionados();
    if (selecionados < 1) {
        Warn("Nenhum título foi selecionado.");
        return;
    }
    const QString s = selecionados >= 2 ? "s" : "";
    if (!Confirm("Confirma a geração do" + s + " boleto" + s + " do" + s + " Título" + s + " selecionado" + s + "?"))
        return;
    if (!BoletosDosTitulos.GeraNovos || !BoletosDosTitulos.Reimprime)
        Unavailable(semBoletos);

    // The titles of this batch, by key and number, for what the batch leaves unmade.
    std::vector<std::pair<Variant, QString>> marcados;
    for (const GridRow& row : grd_TituloReceber.Rows())
        if (row["check"].AsString() == "1")
            marcados.emplace_back(row["CHAVE"], row["NUMERO_TITULO"].AsString());

    TF_Titulo_Receber_Novo_Detalhe& editor = *F_Titulo_Receber_Novo_Detalhe;
    const Finally fim([&] {
        editor.ImpressaoBoletoPelaTelaTituloReceber = false;
        Q_Titulo_Receber.Close();
        Q_Titulo_Receber.Open();
    });
    {
        const DisabledControls parado(Q_Titulo_Receber);
        BoletosNovos = QuantidadeBoletosNovos();
        editor.vMostrouTelaImpressaoBoleto = false;
        editor.vErroHomologacao = false;

        if (BoletosNovos > 0) {
            editor.ImpressaoBoletoPelaTelaTituloReceber = true;
            editor.FormShow();
            BoletosDosTitulos.GeraNovos(*this);
            editor.ImpressaoBoletoPelaTelaTituloReceber = false;
        }

        // The titles that already have a boleto, as listed before the new ones were made.
        std::vector<Marcado> reimpressos;
        for (const GridRow& row : grd_TituloReceber.Rows())
            if (row["check"].AsString() == "1" && row["QTDE_BOLETOS"].AsString() != "0")
                reimpressos.push_back({row["CHAVE"], row["CODIGO_EMPRESA"], row["TIPO_COBRANCA"].AsString(),
                                       !row["DATA_BAIXA"].IsNull()});
        for (const Marcado& titulo : reimpressos) {
            editor.ImpressaoBoletoPelaTelaTituloReceber = true;
            try {
                ExecSQL(sql::LimpaInconsistencias, {{"TITULO", titulo.chave}});
                if (titulo.tipoCobranca != "CO")
                    InsereInconsistencia(
                        "Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!",
                        titulo.chave);
                else if (titulo.liquidado)
                    InsereInconsistencia("Não é permitido gerar boleto de títulos liquidados!", titulo.chave);
                else
                    BoletosDosTitulos.Reimprime(*this, titulo.chave, titulo.empresa);
            } catch (const Exception& e) {
                // A silent abort too: it ends this title's reprint, not the batch.
                InsereInconsistencia(e.Message(), titulo.chave);
            }
        }
    }
    // Each title's problems were recorded afresh by this batch: a title that got no boleto says why at once, not
    // only behind the grid's button.
    QStringList motivos;
    for (const auto& [chave, numero] : marcados)
        for (TDataSet& linha : CriaQuery(sql::InconsistenciasDoTitulo, {{"TITULO", chave}}))
            motivos << "Título " + numero + ": " + linha["MENSAGEM"].AsString();
    if (!motivos.isEmpty())
        Warn("Boleto não gerado:\r\n" + motivos.join("\r\n"));
    if (editor.vErroHomologacao)
        ExibeDivergenciasHomologacao();
}
