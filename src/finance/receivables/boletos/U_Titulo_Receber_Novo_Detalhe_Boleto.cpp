#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include "finance/collection/boletoweb/Impressao.h"
#include "finance/collection/boletoweb/Registro.h"
#include "finance/receivables/boletos/LoteBoleto.h"
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.sql.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/Controles.h"

#include <optional>

using sql = U_Titulo_Receber_Novo_Detalhe_Boleto_sql;

namespace {

const QString semDataBase = "ATENÇÃO: É necessário informar a Data Base. Por favor verifique.";

bool DataVazia(TDateTime data)
{
    return data == TDateTime();
}

} // namespace

TF_Titulo_Receber_Novo_Detalhe_Boleto::TF_Titulo_Receber_Novo_Detalhe_Boleto()
    : TF_Print_Form5("Impressão Boleto"),
      Q_ParametrosBoletoWeb{this, SqlParametrosBoletoWeb()},
      Q_Obs_Banco{this, sql::Q_Obs_Banco},
      Q_SolicitaBoletoWeb{this, sql::Q_SolicitaBoletoWeb}
{
    Q_Obs_Banco.SetMaster(&Q_ParametrosBoletoWeb);
    Arrange();
    AddButtons({B_Envia});
    B_Envia.OnClick = [this] { B_EnviaClick(); };
    rdgValorDocumento.OnClick = [this] { rdgValorDocumentoClick(); };
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormShow()
{
    TF_Print_Form5::FormShow();
    // A base date that its opener locked stays cleared: the boleto is then made without one.
    if (!edtDataBase.ReadOnly())
        edtDataBase.SetDate(DataHoraServidor().DateOnly());
    mmJustificativa.Clear();
    rdgValorDocumento.SetItemIndex(0);
    const bool envia = SelectValue(sql::qryParametrosFinanceiro, {{"TITULO", SequencialTitulo}}).AsInteger() == 1;
    B_Envia.SetEnabled(envia);
    B_Envia.SetVisible(envia);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::setSequencialTitulo(const Variant& vSequencialTitulo)
{
    SequencialTitulo = vSequencialTitulo;
    DefineClausulaIn(10, {vSequencialTitulo});
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::LiberaDataBase(bool habilitar)
{
    if (habilitar)
        edtDataBase.SetDate(DataHoraServidor().DateOnly());
    else
        edtDataBase.SetText("");
    // Read-only, grey and out of the tab order while locked.
    HabilitaCampo(edtDataBase, habilitar);
    rdgValorDocumento.SetItemIndex(0);
    rdgValorDocumento.SetEnabled(habilitar);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::habilitaOpcaoValorDocumento(bool habilitar)
{
    LiberaDataBase(!habilitar);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::HabilitaDesabilitaComponentes(bool habilitar)
{
    LiberaDataBase(habilitar);
    mmJustificativa.SetEnabled(habilitar);
}

TDateTime TF_Titulo_Receber_Novo_Detalhe_Boleto::VencimentoOriginal() const
{
    return BuscaCampo("TALVO_FIN.TITULO_RECEBER", "DATA_VENCIMENTO_ORIGINAL", "SEQUENCIAL_TITULO_RECEBER",
                      SequencialTitulo)
        .AsDateTime();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::rdgValorDocumentoClick()
{
    if (rdgValorDocumento.ItemIndex() != 2)
        return;
    const TDateTime hoje = DataHoraServidor().DateOnly();
    const TDateTime original = VencimentoOriginal();
    edtDataBase.SetDate(original >= hoje ? original : hoje);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::ValidaDataBase()
{
    if (rdgValorDocumento.ItemIndex() != 2)
        return;
    const TDateTime hoje = DataHoraServidor().DateOnly();
    const TDateTime original = VencimentoOriginal();
    if (original >= hoje && edtDataBase.Date() < original)
        Refuse("A Data Base não pode ser menor que a data de vencimento!", Msg::Information);
    if (original < hoje && edtDataBase.Date() < hoje)
        Refuse("A Data Base não pode ser menor que a data corrente!", Msg::Information);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_VisualizaClick()
{
    Gera(true);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_ImprimeClick()
{
    Gera(false);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::Gera(bool visualiza)
{
    F_eDocImpressaoBoleto.ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
    if (ImpressaoBoletoPelaTelaTituloReceber)
        NovoBoletoGerado = false;
    if (!edtDataBase.ReadOnly()) {
        // The user is taken to what is missing, so that what is typed next goes there.
        if (DataVazia(edtDataBase.Date())) {
            Warn(semDataBase);
            edtDataBase.SetFocus();
            return;
        }
        if (mmJustificativa.Text().size() < 10) {
            Warn("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.");
            mmJustificativa.SetFocus();
            return;
        }
    }
    // The list keeps the choice, for the later titles of its batch.
    if (F_Titulo_Receber_Novo) {
        F_Titulo_Receber_Novo->ImprimeVisualiza = visualiza ? "V" : "I";
        F_Titulo_Receber_Novo->ImpressaoBoletoDataBase = edtDataBase.Date();
        F_Titulo_Receber_Novo->ImpressaoBoletoJustificativa = mmJustificativa.Text();
        F_Titulo_Receber_Novo->ImpressaoBoletoValorDocumento = rdgValorDocumento.ItemIndex();
    }
    F_eDocImpressaoBoleto.Imprimir = visualiza ? 0 : 1;
    const auto homologacao = [&] {
        if (ImpressaoBoletoPelaTelaTituloReceber && F_Titulo_Receber_Novo_Detalhe)
            F_Titulo_Receber_Novo_Detalhe->vErroHomologacao = F_eDocImpressaoBoleto.VDivergenciaHomologacao;
    };
    // In the list's batch a refusal is the title's inconsistency, not the end of the batch.
    std::optional<RefusalsRaised> recusas;
    if (ImpressaoBoletoPelaTelaTituloReceber)
        recusas.emplace();
    try {
        ValidaDataBase();
        const QString tipo = SelectValue(sql::TipoRemessaTitulo, {{"TITULO", SequencialTitulo}}).AsString();
        const bool servico = tipo == "PM" || tipo == "PA" || (visualiza && tipo == "PB");
        if (servico) {
            RegistraBoletoWeb(visualiza);
        } else if (NovoBoletoGerado) {
            F_eDocImpressaoBoleto.ImprimeBoletoGerado(SequencialTitulo, visualiza);
        } else {
            // The run stores the boleto before it shows or prints it: one that was stored is generated, whatever
            // failed after it.
            const auto guardados = [&] { return SelectValue(sql::ContaBoletosTitulo, {{"TITULO", SequencialTitulo}}); };
            const qint64 antes = guardados().AsInteger();
            try {
                NovoBoletoGerado =
                    F_eDocImpressaoBoleto.GerarBoleto("M", visualiza ? "V" : "I", rdgValorDocumento.ItemIndex(),
                                                      edtDataBase.Date(), mmJustificativa.Text(), true, true, false);
            } catch (const Exception&) {
                NovoBoletoGerado = guardados().AsInteger() > antes;
                throw;
            }
        }
        rdgValorDocumento.SetEnabled(false);
        homologacao();
        if (ImpressaoBoletoPelaTelaTituloReceber)
            Close();
    } catch (const EAbort&) {
        // The one silent abort left in a batch is the run's after a title that the outside component printed
        // itself: that title is done, and the batch goes on with the next.
        if (!ImpressaoBoletoPelaTelaTituloReceber)
            throw;
        homologacao();
        Close();
    } catch (const Exception& e) {
        if (!ImpressaoBoletoPelaTelaTituloReceber)
            throw;
        homologacao();
        InsereInconsistencia(e.Message(), SequencialTitulo);
        // Whoever pressed the button is told why, as the title's own tab tells; the batch's later titles, which pass
        // unseen, keep the reason among their inconsistencies only.
        if (Visible())
            ShowError(e.Message());
        Close();
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::RegistraBoletoWeb(bool visualiza)
{
    const Variant dataBase = DataVazia(edtDataBase.Date()) ? Variant() : Variant(edtDataBase.Date());
    const NamedValues parametros{
        {"OPCAO_VALOR", rdgValorDocumento.ItemIndex()}, {"DATA_BASE", dataBase}, {"TITULO_RECEBER", SequencialTitulo}};
    Q_ParametrosBoletoWeb.Reopen(parametros);
    const QString nossoNumero = Q_ParametrosBoletoWeb["NUMERO_TITULO_BANCO"].AsString();
    if (Trim(nossoNumero).isEmpty() || nossoNumero == ".") {
        // A title without its our-number is not registered: the failure stops the action like any other.
        for (TDataSet& row : Q_ParametrosBoletoWeb)
            F_eDocImpressaoBoleto.GeraNossoNumero(row["SEQUENCIAL_TITULO_RECEBER"]);
        Q_ParametrosBoletoWeb.Reopen(parametros);
    }
    IncluiBoletos(Q_ParametrosBoletoWeb, Q_Obs_Banco);
    Q_SolicitaBoletoWeb.Reopen({{"TITULO_RECEBER", SequencialTitulo}});
    GeraPDFBoletos(Q_SolicitaBoletoWeb, "FINANCEIRO", "TITULOS_RECEBER", mmJustificativa.Text());
    // The title editor lists the boleto just stored.
    const auto reabreLista = [](bool somenteVisivel) {
        if (F_Titulo_Receber_Novo_Detalhe && (!somenteVisivel || F_Titulo_Receber_Novo_Detalhe->Visible()))
            F_Titulo_Receber_Novo_Detalhe->qryTituloReceberBoleto.Reopen();
    };
    if (visualiza) {
        reabreLista(true);
        F_eDocImpressaoBoleto.ImprimeBoletoGerado(SequencialTitulo, true);
    } else {
        ImprimeBoletos(Q_SolicitaBoletoWeb, "Print");
        reabreLista(false);
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::Notifica(const QString& falha)
{
    // The notification reports success also when it had nobody to write to; only a queued e-mail counts here.
    const bool ok = F_eDocImpressaoBoleto.GerarNotificacaoEnvioBoleto(SequencialTitulo, {}, true) &&
                    F_eDocImpressaoBoleto.NotificacaoEnfileirada;
    if (ok)
        Inform("Notificação de Envio de E-mail gerado com sucesso!");
    else
        ShowError(falha);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_EnviaClick()
{
    if (!B_Envia.Enabled())
        return;
    if (NovoBoletoGerado) {
        Notifica("Não foi possível gerar a notificação. Verifique se o email do destinatário para o tipo Financeiro "
                 "está preenchido!");
        return;
    }
    // A base date that the dialog locked and cleared is not asked for: nobody could type one, and the e-mail would
    // never go.
    if (DataVazia(edtDataBase.Date()) && !edtDataBase.ReadOnly()) {
        Warn(semDataBase);
        return;
    }
    if (mmJustificativa.Text().size() < 10) {
        Warn("ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.");
        return;
    }
    // Produced without its own e-mail, so that the one below is the only one queued.
    NovoBoletoGerado = F_eDocImpressaoBoleto.GerarBoleto("M", "N", rdgValorDocumento.ItemIndex(), edtDataBase.Date(),
                                                         mmJustificativa.Text(), true, false, false);
    if (NovoBoletoGerado)
        Notifica("Falha ao gerar Notificação de Envio de E-mail.");
}
