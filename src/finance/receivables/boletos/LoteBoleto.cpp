/*
 * Runs the boleto batch by driving the options dialog and its buttons from code. GeraNovosBoletos
 * copies the marked rows, asks Impedimentos about each and either records the reasons or hands the
 * title to the dialog. ReimprimeBoleto handles one title that has a stored boleto. Both share the
 * editor's vMostrouTelaImpressaoBoleto: while it is false the dialog is shown, and once it is true
 * the choice comes from the list's fields.
 */
#include "finance/receivables/boletos/LoteBoleto.h"

#include "finance/receivables/boletos/AcoesTitulo.h"
#include "finance/receivables/boletos/GeracaoBoleto.h"
#include "finance/receivables/boletos/LoteBoleto.sql.h"
#include "finance/receivables/boletos/U_Rel_DivergenciaHomologacao.h"
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/titles/AcoesBoleto.h"
#include "finance/receivables/titles/TituloReceber.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.sql.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

using sql = LoteBoleto_sql;

namespace {

const QString comRecebimento = "Operação não permitida porque o título já possui histórico de recebimento. Por favor "
                               "utilize a opção Complementar!";
const QString valorModificado = "Operação não permitida porque o valor original do título já foi modificado. Por "
                                "favor utilize a opção Substituir ou Complementar!";

/// A marked title without a boleto, as the list holds it.
struct Novo {
    // GeraNovosBoletos fills these fields by position. The four Variants have the same type, so a
    // changed order would still compile and mix up the accounts.
    Variant chave, conta, contaCorrespondente, especieCobranca;
    QString numeroConta, tipoCobranca;
    bool liquidado = false;
};

/// Why the title may get no boleto; none when it may. Two of the checks end the whole batch instead.
QStringList Impedimentos(const Novo& titulo, TF_Titulo_Receber_Novo_Detalhe& editor)
{
    if (titulo.tipoCobranca != "CO")
        return {"Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!"};
    if (titulo.liquidado)
        return {"Não é permitido gerar boleto de títulos liquidados!"};
    // From here on reasons add up, so a title can be refused for its invoice and its account at
    // once.
    QStringList motivos;
    try {
        titulo_receber::VerificaSituacaoNota(titulo.chave, true);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        motivos << e.Message();
    }
    // This Raise and the next one leave GeraNovosBoletos too, since Impedimentos is called outside
    // its try: the remaining titles are not looked at.
    if (Existe(sql::Recebimentos, {{"TITULO", titulo.chave}}))
        Raise(comRecebimento);
    if (Existe(sql::Q_InstrucaoValor, {{"TITULO", titulo.chave}}))
        Raise(valorModificado);
    // Approval is checked for the correspondent account when there is one, yet the title's own
    // account must still be above zero.
    const Variant conta = titulo.contaCorrespondente.IsNull() ? titulo.conta : titulo.contaCorrespondente;
    if (titulo.conta.AsFloat() <= 0) {
        // The flag tells the editor which refusal it was: false for a missing account, true for
        // unapproved settings. A title that passes both checks leaves it unchanged.
        editor.vErroHomologacao = false;
        motivos << "Não foi informado a Conta Corrente no Título a Receber!";
    } else if (!BoletoHomologado(titulo.numeroConta, false, titulo.especieCobranca, conta)) {
        editor.vErroHomologacao = true;
        motivos << MensagemBoletoNaoHomologado(titulo.numeroConta, titulo.especieCobranca);
    }
    return motivos;
}

} // namespace

void InstalaBoletosDosTitulos()
{
    BoletosDosTitulos.GeraNovos = GeraNovosBoletos;
    BoletosDosTitulos.Reimprime = ReimprimeBoleto;
    BoletosDosTitulos.ExibeDivergenciasHomologacao = ExibeDivergenciasHomologacao;
    LigaBoletosDoTitulo();
}

void GeraNovosBoletos(TF_Titulo_Receber_Novo& lista)
{
    TF_Titulo_Receber_Novo_Detalhe& editor = *F_Titulo_Receber_Novo_Detalhe;
    const DisabledControls parado(lista.Q_Titulo_Receber);

    std::vector<Novo> novos;
    // The rows are copied before anything is issued, so the loop below does not read the grid
    // while dialogs run. A marked row with QTDE_BOLETOS "2" is left out without a message.
    for (const GridRow& row : lista.grd_TituloReceber.Rows())
        if (row["check"].AsString() == "1" && row["QTDE_BOLETOS"].AsString() == "0")
            novos.push_back({row["CHAVE"], row["SEQUENCIAL_CONTA_CORRENTE"], row["SEQ_CONTA_CORRESPONDENTE"],
                             row["ID_ESPECIE_COBRANCA"], row["NUMERO_CONTA"].AsString(),
                             row["TIPO_COBRANCA"].AsString(), !row["DATA_BAIXA"].IsNull()});

    // One dialog serves the batch; after a failure a fresh one takes over, filled with the choices made.
    std::optional<ScopedForm<TF_Titulo_Receber_Novo_Detalhe_Boleto>> dialogo;
    for (const Novo& titulo : novos) {
        // Old reasons are cleared before the checks, so those that remain belong to this run.
        ExecSQL(U_Titulo_Receber_Novo_sql::LimpaInconsistencias, {{"TITULO", titulo.chave}});
        const QStringList motivos = Impedimentos(titulo, editor);
        for (const QString& motivo : motivos)
            InsereInconsistencia(motivo, titulo.chave);
        if (!motivos.isEmpty())
            continue;
        try {
            // Creation stands inside the try, so its failure is also recorded against the title,
            // and the next title tries again.
            if (!dialogo)
                dialogo.emplace(F_Titulo_Receber_Novo_Detalhe_Boleto.Create());
            TF_Titulo_Receber_Novo_Detalhe_Boleto& d = **dialogo;
            d.ImpressaoBoletoPelaTelaTituloReceber = true;
            // The dialog is reused, so it must be pointed at the current title before it is shown
            // or clicked.
            d.setSequencialTitulo(titulo.chave);
            d.HabilitaDesabilitaComponentes(lista.BoletosNovos > 0);
            if (!editor.vMostrouTelaImpressaoBoleto) {
                // Set before ShowModal, so a failure in the dialog does not bring it up again for
                // the next title.
                editor.vMostrouTelaImpressaoBoleto = true;
                d.ShowModal();
                continue;
            }
            // The choices are set again for each title from the list, so a freshly created dialog
            // behaves like the one it replaces.
            d.edtDataBase.SetDate(lista.ImpressaoBoletoDataBase);
            d.mmJustificativa.SetText(lista.ImpressaoBoletoJustificativa);
            d.rdgValorDocumento.SetItemIndex(lista.ImpressaoBoletoValorDocumento);
            (lista.ImprimeVisualiza == "V" ? d.B_Visualiza : d.B_Imprime).Click();
            d.B_Sair.Click();
        } catch (const EAbort&) {
            // An abort ends the batch and is not recorded as an inconsistency.
            throw;
        } catch (const Exception& e) {
            InsereInconsistencia(e.Message(), titulo.chave);
            dialogo.reset();
        }
    }
}

void ReimprimeBoleto(TF_Titulo_Receber_Novo& lista, const Variant& chave, const Variant& empresa)
{
    TF_Titulo_Receber_Novo_Detalhe& editor = *F_Titulo_Receber_Novo_Detalhe;
    if (editor.vMostrouTelaImpressaoBoleto) {
        TF_eDocImpressaoBoleto boleto;
        // With this set failures are raised, and as nothing here catches them, they reach the
        // caller.
        boleto.ImpressaoBoletoPelaTelaTituloReceber = true;
        boleto.Empresa = empresa;
        boleto.ImprimeBoletoGerado(chave, lista.ImprimeVisualiza == "V");
        return;
    }
    auto dialogo = F_Titulo_Receber_Novo_Detalhe_Boleto.Scoped();
    dialogo->ImpressaoBoletoPelaTelaTituloReceber = true;
    dialogo->setSequencialTitulo(chave);
    dialogo->HabilitaDesabilitaComponentes(lista.BoletosNovos > 0);
    dialogo->ShowModal();
    // Set only after ShowModal returns: if the dialog throws, the next title gets it again, unlike
    // in GeraNovosBoletos.
    editor.vMostrouTelaImpressaoBoleto = true;
}
