/*
 * Prints the boletos of the invoices selected in a grid, by one of two routes. FormShow reads the
 * company's settings, proposes a bank and first number, and decides which of the two print buttons
 * can be used. Both routes demand a selection and pass through NotasSelecionadas, which shares the
 * invoices out between key 0 and a returned list that the caller puts there while it prints. The
 * dot-matrix route calls a routine that the bank's record names; the laser route hands its work to
 * the boleto engine, with AcabouFaixaNN as a callback. Both then reread the list.
 */
#include "sales/invoicing/faturamento/U_Nota_Faturada_Detalhe_Impressao.h"

#include "finance/receivables/boletos/GeracaoBoleto.h"
#include "frame/Library.h"
#include "frame/Pesquisa.h"
#include "platform/core/Format.h"
#include "sales/invoicing/faturamento/U_MensagemNossoNumero.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada_Detalhe_Impressao.sql.h"

using sql = U_Nota_Faturada_Detalhe_Impressao_sql;

namespace {

// For these two codes the selected keys are written to key 0 and stay there after the print; for
// other codes they are held by a ClausulaIn object.
bool Frigorifico(const QString& ramo)
{
    return ramo == "FRIG" || ramo == "SOAP";
}

} // namespace

// With `acabou` false, type "C" and account 15230 the first line reads "A faixa de nosso-número
// atual da conta corrente 15230 está acabando!!".
QString MensagemFaixaNossoNumero(bool acabou, const QString& tipoNumeracao, const QString& conta, qint64 proximo,
                                 const QString& fim, const QString& banco)
{
    const bool doBanco = tipoNumeracao == "B";
    QString primeira = acabou ? "A faixa de nosso-número " : "A faixa de nosso-número atual ";
    // Under type "B" the range is the bank's, so the line names no account.
    if (!doBanco)
        primeira += "da conta corrente " + conta + " ";
    primeira += acabou ? "acabou!" : "está acabando!!";
    // Each line ends where the warning's label breaks a line: a line feed here, where the form's own label broke at
    // a carriage return.
    return QStringList{primeira,
                       "Nosso-Número: ",
                       " Atual  -> " + QString::number(proximo),
                       " Limite -> " + fim,
                       "",
                       "Entre em contato com o Banco " + banco + ", para obter uma nova faixa."}
        .join('\n');
}

TF_Nota_Faturada_Detalhe_Impressao::TF_Nota_Faturada_Detalhe_Impressao() : TFilter("Detalhe Nota Faturada")
{
    Q_Nota.SetSQL(sql::Q_Nota);
    // The same statement with its "TITULO" section off and its "MARCHANT" section on. The opener
    // copies this text into Q_Nota, so this query serves as a store of SQL.
    Q_NotaMarchant.SetSQL(HabilitaTrechoSQL(HabilitaTrechoSQL(sql::Q_Nota, {"TITULO"}, false), {"MARCHANT"}, true));
    Q_Indice.SetSQL(sql::Q_Indice);
    Q_SequenciaBoleto.SetSQL(sql::Q_SequenciaBoleto);
    Q_Impressao_Boleto.SetSQL(sql::Q_Impressao_Boleto);
    // Kept before a print adds its filter and order, so that a second print does not add them
    // twice.
    sql_impressao_boleto = Q_Impressao_Boleto.SQL();

    RDprint.UsaGerenciadorImpr = true;
    RDprint.PortaComunicacao = "LPT1";
    RDprint.OpcoesPreview.Preview = false;
    // The component's design captions, handed to the bank's entry point with it; its report title is its own default.
    RDprint.OpcoesPreview.CaptionPreview = "Rdprint Preview";
    RDprint.CaptionSetup = "Rdprint Setup";

    Arrange();
    B_OK.SetVisible(false);
    B_OK.SetEnabled(false);
    B_Cancela.SetVisible(false);
    B_Cancela.SetEnabled(false);
    DBGrid1.SetMultiSelect(true);
    // Set as an event because the opener and both prints reopen Q_Nota, and the amount's format
    // must hold after each opening.
    Q_Nota.AfterOpen = {this, &TF_Nota_Faturada_Detalhe_Impressao::Q_NotaAfterOpen};
    CheckBox1.OnClick = {this, &TF_Nota_Faturada_Detalhe_Impressao::CheckBox1Click};
    CurrencyEdit1.OnExit = {this, &TF_Nota_Faturada_Detalhe_Impressao::CurrencyEdit1Exit};
    CurrencyEdit1.SetLookupButton(b_banco);
    b_banco.OnClick = {this, &TF_Nota_Faturada_Detalhe_Impressao::b_bancoClick};
    b_imprime.OnClick = {this, &TF_Nota_Faturada_Detalhe_Impressao::b_imprimeClick};
    B_ImpressaoLaser.OnClick = {this, &TF_Nota_Faturada_Detalhe_Impressao::B_ImpressaoLaserClick};
    b_Sair.OnClick = [this] { Close(); };
}

void TF_Nota_Faturada_Detalhe_Impressao::FormShow()
{
    TFilter::FormShow();
    Metodo_Faturamento = SelectValue(sql::CalculoFaturamento).AsString();
    Calculo_Mora = LeConfiguracao("calculo_mora").AsString();
    Calculo_Multa = LeConfiguracao("calculo_multa").AsString();

    // The opener leaves 0 when its own list is empty; the current company's settings then apply.
    const Variant empresa = Empresa != 0 ? Variant(Empresa) : Variant(EmpresaAtual());
    laser = SelectValue(sql::BoletoLaser, {{"EMPRESA", empresa}}).AsInteger();
    B_ImpressaoLaser.SetVisible(laser == 1);
    b_imprime.SetEnabled(laser != 1);
    RamoAtividade = RamoAtividadeEmpresa(empresa);

    SelecionaTodas();
    // Proposes the bank of the list's current row; a closed or empty list gives 0, which stands
    // for all banks.
    CurrencyEdit1.SetValue(Q_Nota.Active() && !Q_Nota.IsEmpty() ? Q_Nota["CODIGO_BANCO"].AsFloat() : 0.0);
    // The name beside the code names the bank shown, not "<Todos>" of the design.
    CurrencyEdit1Exit();

    // The laser route takes no typed number, so both fields are locked at zero.
    if (laser != 0) {
        for (TCurrencyEdit* numero : {&boleto_1, &boleto_2}) {
            numero->SetEnabled(false);
            numero->SetColor(Color::Locked);
            numero->SetValue(0);
        }
    } else {
        // Both fields get the same proposed number, so the comparison in b_imprimeClick holds
        // until the user edits one of them. Without a proposal the fields keep their state.
        Q_SequenciaBoleto.Reopen();
        auto proximo =
            CriaQuery(sql::ProximoBoleto,
                      {{"sequencial_titulo_receber", Q_SequenciaBoleto["SEQUENCIAL_TITULO_RECEBER"].Value()}});
        if (!proximo.IsEmpty())
            for (TCurrencyEdit* numero : {&boleto_1, &boleto_2}) {
                numero->SetEnabled(true);
                numero->SetColor(Color::Window);
                numero->SetValue(proximo["NUMERO_TITULO_BANCO"].Value());
            }
    }
    CurrencyEdit1.SetFocus();
}

void TF_Nota_Faturada_Detalhe_Impressao::Q_NotaAfterOpen(TDataSet&)
{
    Q_Nota["VALOR_TOTAL"].DisplayFormat = "###,###,##0.00";
}

void TF_Nota_Faturada_Detalhe_Impressao::SelecionaTodas()
{
    // The screen can be shown before its opener has opened the list, and then there is nothing to
    // select.
    if (Q_Nota.Active())
        DBGrid1.SelectAll();
}

void TF_Nota_Faturada_Detalhe_Impressao::CheckBox1Click()
{
    // Ticked or cleared, the box selects every row: it never deselects.
    SelecionaTodas();
}

void TF_Nota_Faturada_Detalhe_Impressao::CurrencyEdit1Exit()
{
    const double codigo = CurrencyEdit1.Value();
    Label5.SetCaption(codigo != 0 ? BuscaCampo("TALVO_FIN.BANCO", "NOME", "CODIGO_BANCO", codigo).AsString()
                                  : QString("<Todos>"));
}

void TF_Nota_Faturada_Detalhe_Impressao::b_bancoClick()
{
    CurrencyEdit1.SetFocus();
    const Variant codigo = Pesquisar({.Sql = sql::Bancos, .ResultField = 1});
    // A null result leaves the bank and its name as they were.
    if (codigo.IsNull())
        return;
    CurrencyEdit1.SetValue(codigo);
    // Refreshes the name at once instead of waiting for the field to lose the focus.
    CurrencyEdit1Exit();
}

std::vector<Variant> TF_Nota_Faturada_Detalhe_Impressao::NotasSelecionadas()
{
    // Both stores are emptied first, or an earlier print's invoices would be printed again with
    // the new ones.
    clausula_in.clear();
    LimpaClausulaIn(0);
    std::vector<Variant> outras;
    DBGrid1.ForEachSelected([&] {
        const Variant nota = Q_Nota["SEQUENCIAL_NOTA_SAIDA"].Value();
        // The test looks at the screen's company, not at the row's, so the whole selection goes
        // one way: the returned list holds either every selected key or none. Keys 12 and 15 of
        // another company give "12,15" in clausula_in.
        if (Frigorifico(RamoAtividade)) {
            GravaClausulaIn(0, nota);
            return;
        }
        clausula_in += (clausula_in.isEmpty() ? "" : ",") + nota.AsString();
        outras.push_back(nota);
    });
    return outras;
}

void TF_Nota_Faturada_Detalhe_Impressao::ExigeSelecao()
{
    if (DBGrid1.SelectedCount() > 0)
        return;
    MessageDlg("Selecione alguma Nota para poder imprimir o boleto!!!", Msg::Warning, Answers::Ok,
               ".:: Advertência ::.");
    // Abort leaves the calling click handler as well, so callers need not test a result.
    Abort();
}

void TF_Nota_Faturada_Detalhe_Impressao::b_imprimeClick()
{
    clausula_in.clear();
    LimpaClausulaIn(0);
    if (boleto_1.Value() == 0)
        Refuse("Digite o número do primeiro boleto!", boleto_1, Msg::Error);
    // A mismatch empties both fields, since neither entry can be taken as the right one.
    if (boleto_1.Value() != boleto_2.Value()) {
        boleto_1.Clear();
        boleto_2.Clear();
        Refuse("Número do boleto não confere! Digite novamente!", boleto_1, Msg::Warning);
    }
    // The mask pads short numbers with zeros: 123 becomes 00000000123 and passes, while a number
    // of twelve digits gives twelve characters and is refused.
    if (Frigorifico(RamoAtividade) && FormatFloat("00000000000", boleto_1.Value()).size() != 11)
        Refuse("Número de Boleto inválido!", boleto_1, Msg::Error);
    ExigeSelecao();

    // The form is that of the typed bank, whose titles the statement takes; for all banks, that of the last
    // selected invoice.
    banco = CurrencyEdit1.Value();
    double ultimo = 0;
    DBGrid1.ForEachSelected([&] { ultimo = Q_Nota["CODIGO_BANCO"].AsFloat(); });
    if (banco == 0)
        banco = ultimo;

    // The keys reach the statement through key 0, which keeps other companies' invoices only while the print runs.
    std::optional<ClausulaIn> durante;
    // The holder is declared outside this block so that the keys outlive it and are still under
    // key 0 when the bank's routine runs.
    if (auto outras = NotasSelecionadas(); !outras.empty())
        durante.emplace(0, outras);
    Q_Impressao_Boleto.Close();
    Q_Impressao_Boleto.SetSQL(sql_impressao_boleto + sql::FiltroNotas + sql::OrdemBoletos);
    // BANCO gets the typed value, still 0 for all banks; the resolved `banco` only chooses the
    // routine below.
    Q_Impressao_Boleto.SetParams({{"NUMERO_PRIMEIRO_BOLETO", boleto_1.Value()},
                                  {"BANCO", CurrencyEdit1.Value()},
                                  {"DATA_BASE", AdrockDateTimeEdit1.Date()}});

    const QString nome = SelectValue(sql::ProcedimentoBanco, {{"CODIGO_BANCO", banco}}).AsString().trimmed();
    try {
        // The query is handed over with its statement and parameters set but is not opened here.
        ChamaExportado<TQuery, TRDprint>(nome, Q_Impressao_Boleto, RDprint);
    } catch (const ErroCarregandoDll&) {
        MessageDlg("Não foi possível executar a impressão de boletos do banco", Msg::Warning, Answers::Ok,
                   "Erro na impressão");
    }
    Q_Nota.Close();
    Q_Nota.Open();
}

bool TF_Nota_Faturada_Detalhe_Impressao::AcabouFaixaNN(const Variant& CodigoBanco, const Variant& SeqContaCorrente)
{
    // Declared outside the try, so that a failure while the message is shown still returns the
    // answer already worked out.
    bool acabou = false;
    try {
        auto faixa =
            CriaQuery(sql::NumeracaoFaixa, {{"CODIGO_BANCO", CodigoBanco}, {"SEQ_NUMERO_CONTA", SeqContaCorrente}});
        // An account without a range, or without an end to it, has no limit to reach.
        if (faixa.IsEmpty() || faixa["NOSSO_NUMERO_FIM"].IsNull())
            return false;
        const QString tipo = faixa["TIPO_NUMERACAO_BOLETO"].AsString();
        const qint64 n = faixa["NUMERO_BOLETO"].AsInteger();
        const qint64 fim = faixa["NOSSO_NUMERO_FIM"].AsInteger();
        bool avisa = false;
        bool terminou = false;
        // With an end of 500, a last number of 499 warns that the range is over but returns false,
        // since 500 can still be given out; a last number of 500 makes the next one 501 and
        // returns true.
        if (n + 1 >= fim) {
            avisa = terminou = true;
            acabou = n + 1 > fim;
        } else if (n + faixa["QUANTIDADE_RESTA_MSG"].AsInteger() >= fim && faixa["FLAG_MENSAGEM"].AsInteger() == 1) {
            // With 495 used, an end of 500 and a margin of 10, 505 passes the end and the warning
            // comes if the account's flag is 1.
            avisa = true;
        }
        if (!avisa)
            return acabou;
        auto mensagem = F_MensagemNossoNumero.Scoped();
        mensagem->lblMensagem.SetCaption(MensagemFaixaNossoNumero(terminou, tipo, faixa["NOME_CONTA"].AsString(), n + 1,
                                                                  faixa["NOSSO_NUMERO_FIM"].AsString(),
                                                                  faixa["NOME_BANCO"].AsString()));
        mensagem->SeqNumeroConta = SeqContaCorrente;
        mensagem->ShowModal();
    } catch (const Exception&) {
        // The check only warns: a failure leaves the answer it had reached.
    }
    return acabou;
}

void TF_Nota_Faturada_Detalhe_Impressao::B_ImpressaoLaserClick()
{
    // Unlike the dot-matrix route, this one does not take 0 as all banks.
    if (CurrencyEdit1.Value() == 0) {
        Inform("Não é possível imprimir os boletos para o banco 000!!!");
        return;
    }
    ExigeSelecao();

    // Lives until the method returns, so the keys remain under key 0 for the whole run of the
    // engine.
    std::optional<ClausulaIn> durante;
    if (auto outras = NotasSelecionadas(); !outras.empty())
        durante.emplace(0, outras);
    // The boleto engine's own statement and filling: its abatement subtracts the instructions that lower it and leaves
    // out those that the bank is not sent, so that a title's boleto reads the same from every screen that prints it.
    TF_eDocImpressaoBoleto boleto;
    boleto.Metodo_Faturamento = Metodo_Faturamento;
    boleto.Calculo_Mora = Calculo_Mora;
    boleto.Calculo_Multa = Calculo_Multa;
    // The range check calls back into this screen, so its warning appears in the middle of the
    // engine's run. The engine is local and does not outlive the captured `this`.
    boleto.B_ImpressaoLaserClick({
        .filtro = sql::FiltroLaser,
        .parametros = {{"BANCO", CurrencyEdit1.Value()}},
        .dataBase = AdrockDateTimeEdit1.Date(),
        .semBoletos = "Não há boletos a serem impressos para este banco!",
        .faixa = [this](const Variant& b, const Variant& conta) { return AcabouFaixaNN(b, conta); },
        .permite = PermiteImprimirBoletoNota,
        .terminaEmSilencio = false,
        .documentosDaEmpresa = true,
        .regras = RegrasBoleto::Laser,
    });
    Q_Nota.Close();
    Q_Nota.Open();
}
