// The pages of Banrisul, Safra, Sofisa and Sicoob, whose payment forms, purposes and service types are the database's
// lists: which sub-page each form shows, and which columns a new row of that form empties or starts with.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace {

/// Whether the form is one of a list written as "01, 03, 05"; no form is in a list by being empty.
bool Em(const QString& forma, const char* lista)
{
    // The text is split at a comma followed by a blank and whole items are compared: "1" is not
    // found in "01, 10", and a list written "01,03" would be one single item that no two-digit
    // form equals.
    return !forma.isEmpty() && QString(lista).split(", ").contains(forma);
}

using Colunas = std::initializer_list<const char*>;
// Copying an initializer_list copies only its reference to the array behind it. The arrays of
// these namespace-level lists last as long as the program, so they can be handed to Esvazia by
// value.
const Colunas Boleto{"CODIGO_BARRA_BOLETO",    "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                     "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO",
                     "DATA_PAGAMENTO_BOLETO"};
// Sofisa's PIX forms empty these and so leave CODIGO_BARRA_BOLETO as it is; Banrisul's PIX form
// has by then emptied that column with Boleto.
const Colunas BoletoMenosCodigo{"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                                "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"};
const Colunas Fgts{"ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL"};
// These four columns also open Tributo. PreparaTributo empties them alone for the tax forms other
// than "16", the one form whose layout shows the reference and code panels.
const Colunas CodigoInss{"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS",
                         "ID_PARAMETRO_PAGAMENTO_INSS"};
// TIPO_CONTRIBUINTE is part of the list, so a credit or boleto that empties it also drops the 2
// that PreparaInicio has just stored; a tax row does not empty this list and keeps the 2.
const Colunas Tributo{"NUMERO_REFERENCIA_TRIBUTO",
                      "CODIGO_PARAMETRO_PAG_INSS",
                      "DESCRICAO_PARAMETRO_PAG_INSS",
                      "ID_PARAMETRO_PAGAMENTO_INSS",
                      "CODIGO_RECEITA_TRIBUTO",
                      "TIPO_CONTRIBUINTE",
                      "ID_CONTRIBUINTE",
                      "NOME_CONTRIBUINTE",
                      "EXERCICIO",
                      "VALOR_OUTRAS_ENTIDADES"};
// Safra's CAB and COB forms name the first three columns by hand instead of using this list,
// because INDICATIVO_FORMA_PAGAMENTO must keep the "01" stored a moment before.
const Colunas Transferencia{"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED", "INDICATIVO_FORMA_PAGAMENTO"};
const Colunas ContaDoFavorecido{"CODIGO_BANCO_FORNECEDOR",   "BANCO_CREDITO",
                                "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};
const Colunas Pix{"TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE"};

// Each inner brace is one group, either a list named above or one written on the spot. Callers
// come here only behind Inserindo() or Editando(), and before they store the new form's defaults,
// which would otherwise be wiped.
void Esvazia(TDataSet& linha, std::initializer_list<Colunas> grupos)
{
    for (const Colunas& colunas : grupos)
        for (const char* coluna : colunas)
            linha[coluna].Clear();
}

void PadraoSeVazio(TDataSet& linha, const char* coluna, const char* valor)
{
    // A value made only of blanks counts as empty and is replaced; anything else already in the
    // row wins over the default.
    if (linha[coluna].AsString().trimmed().isEmpty())
        linha[coluna] = valor;
}

/// No sub-page shown yet, the payee's panel shown.
void InicioLayout(PaginaBanco& pagina)
{
    pagina.Paginas.SetVisible(false);
    // The roles come from the same table that SubPagina searches, so the pointer is used without a
    // test. A form that no later branch knows leaves the page in this state, with no sub-page at
    // all.
    for (const auto& [papel, nome] : pagina.banco.subPaginas)
        pagina.SubPagina(papel)->SetTabVisible(false);
    pagina.pnlFavorecido.SetVisible(true);
}

void MostraSubPagina(PaginaBanco& pagina, Papel papel)
{
    // The bank's table must name the role: SubPagina answers null for one it lacks, and the
    // pointer is used as it comes.
    TTabSheet* sub = pagina.SubPagina(papel);
    pagina.Paginas.SetVisible(true);
    pagina.Paginas.SetActivePage(*sub);
    sub->SetTabVisible(true);
}

/// A tax pays no payee; the DARFs date their exercise by the day, and the normal DARF takes a reference and a code.
void LayoutTributo(PaginaBanco& pagina, const QString& forma)
{
    MostraSubPagina(pagina, Papel::TRIB);
    // Forms "16" and "18" take a day, eight digits; each other form takes month and year, six
    // digits. The caption and the maximum length below must follow the same choice.
    const bool porDia = Em(forma, "16, 18");
    // For "16" the mask is exercise, other entities, reference and code; for "17" only the first
    // two. MostraPaineis hides the panels whose bits are missing.
    pagina.MostraPaineis(pEXE | pOUT | (forma == "16" ? pREF | pCOD : 0u),
                         porDia ? "Exercício (DDMMAAAA)" : "Exercício (MMAAAA)");
    pagina.Exercicio.SetMaxLength(porDia ? 8 : 6);
    pagina.pnlFavorecido.SetVisible(false);
}

void LimpaRotulos(PaginaBanco& pagina)
{
    // Both are plain captions with no column behind them, so emptying the row's columns does not
    // blank them.
    pagina.ContaLIQ.lblNome.SetCaption({});
    pagina.lblTipoCodBar.SetCaption({});
}

} // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreListasBanco()
{
    // The four lists are filtered by this one bank, so they must be reopened when the row's bank
    // changes or they go on offering the former bank's codes.
    const Variant banco = MainTable["CODIGO_BANCO_MODALIDADE"].Value();
    for (TQuery* lista : {&Q_ModalidadePagFor, &Q_FinalidadeDocPagto, &Q_CompTipoServicoPagto, &Q_FinalidadeTedPagto})
        lista->Reopen({{"CODIGO_BANCO", banco}});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaListas(PaginaBanco& pagina)
{
    if (!pagina.banco.formasDoBanco)
        return;
    // The handlers keep a reference to the page, so the page must stay at the same address for as
    // long as its controls can fire.
    pagina.FormaLista.OnChange = [this, &pagina] {
        if (Editando())
            MainTable["DESCRICAO_MODALIDADE"] = pagina.FormaLista.Text();
        // The layout is shown again even when the row is not being edited; only the description
        // above depends on Editando().
        MostraLayoutModalidade();
    };
    if (pagina.banco.banco == 41 || pagina.banco.banco == 422)
        pagina.Camara.OnClick = [this, &pagina] { CamaraCompensacaoClick(pagina); };
    if (pagina.banco.banco == 41)
        pagina.TipoChave.OnClick = [this, &pagina] { TipoChaveBanrisulClick(pagina); };
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoChaveBanrisulClick(PaginaBanco& pagina)
{
    const int tipo = pagina.TipoChave.ItemIndex();
    // The account is open when the key type is disabled (not a PIX), when nothing is chosen, or at
    // index 4, the bank data that TiposChave adds for Banrisul. Index 0, a telephone, locks it.
    pagina.HabilitaContaCC(!pagina.TipoChave.Enabled() || tipo < 0 || tipo == 4);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CamaraCompensacaoClick(PaginaBanco& pagina)
{
    const bool banrisul = pagina.banco.banco == 41;
    // Index 2 is PIX only in Banrisul's group; in Safra's it is CC, hence the test of the bank.
    const bool pix = banrisul && pagina.Camara.ItemIndex() == 2;
    // A disabled group means that the form has fixed the clearing house, and the PIX fields then
    // stay as MostraLayoutBanrisul left them.
    if (banrisul && pagina.Camara.Enabled())
        pagina.HabilitaPix(pix);
    // The key is kept for any form that is part of the PIX form's code "45" (no form is part of it by being empty);
    // PIX as the clearing house takes that very form.
    const QString forma = MainTable["MODALIDADE_PAGAMENTO"].AsString();
    if (Editando() && (forma.isEmpty() || !QStringLiteral("45").contains(forma)))
        Esvazia(MainTable, {{"CHAVE_PIX", "TIPO_CHAVE"}});
    if (pix && forma != "45")
        Refuse("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"",
               Msg::Information, ".:: Opção Não Disponível ::.");
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraLayoutBanrisul()
{
    PaginaBanco& pagina = Pagina(41);
    TQuery& linha = MainTable;
    const QString forma = linha["MODALIDADE_PAGAMENTO"].AsString();
    InicioLayout(pagina);
    // This comes before the branches below, which store the clearing house that belongs to the
    // form.
    if (Inserindo())
        Esvazia(linha, {{"CODIGO_COMPENSACAO", "TIPO_CHAVE"}});

    if (Em(forma, "01, 03, 05, 10, 41, 43, 45")) {
        MostraSubPagina(pagina, Papel::CC);
        // PIX starts closed for each credit form, and only "45" opens it again further down;
        // without this the fields would stay open after a change from "45" to "01".
        pagina.HabilitaPix(false);
        pagina.HabilitaContaCC(true);
        if (linha["CODIGO_BANCO_FORNECEDOR"].AsFloat() > 0)
            ConfereBancoFornecedor(pagina, pagina.ContaCC);
        pagina.Camara.SetEnabled(!Em(forma, "03, 05, 41, 43, 45"));
        // "03" and "05" store "700", the DOC of Camaras, and "41" and "43" store "018", the TED.
        // "01" matches neither test and keeps what the row holds.
        if (Em(forma, "01, 03, 05, 41, 43") && Editando()) {
            if (Em(forma, "03, 05"))
                linha["CODIGO_COMPENSACAO"] = "700";
            else if (Em(forma, "41, 43"))
                linha["CODIGO_COMPENSACAO"] = "018";
        }
        if (forma == "45") {
            pagina.HabilitaPix(true);
            pagina.Camara.SetEnabled(false);
            if (Editando())
                linha["CODIGO_COMPENSACAO"] = "009";
        }
        // This comes last because it reads whether TipoChave is enabled, which HabilitaPix has
        // just decided: for "01" it is disabled and the account opens, for "45" the key type
        // chosen decides.
        TipoChaveBanrisulClick(pagina);
    } else {
        // The bill's entry follows the layout chosen on the boleto sub-page.
        LayoutDemais(pagina, forma, "20, 30, 31", "16, 17, 18", pagina.TipoLayout);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PreparaCamposBanrisul()
{
    if (!PreparaInicio())
        return;
    PaginaBanco& pagina = Pagina(41);
    TQuery& linha = MainTable;
    const QString forma = linha["MODALIDADE_PAGAMENTO"].AsString();

    if (Em(forma, "01, 03, 10, 41, 43, 45")) {
        Esvazia(linha, {Boleto, Fgts, {"INDICATIVO_FORMA_PAGAMENTO"}, Tributo, {"VALOR_DOCUMENTO"}});
        // CodigoBoleto has no column of its own, so emptying the row leaves the typed code on the
        // screen until it is cleared here.
        pagina.CodigoBoleto.Clear();
        pagina.Camara.SetEnabled(true);
        // A row that was a boleto or a tax has no bar-code type as a credit.
        if (!V_ModalidadePagamento.isEmpty() && !Em(V_ModalidadePagamento, "01, 10, 03, 41, 43, 45")) {
            linha["ID_TIPO_CODBAR"].Clear();
            LimpaRotulos(pagina);
        }
        Q_Grid.Close();
        // These defaults only fill gaps, whereas PreparaCredito, used for Sofisa and Sicoob,
        // overwrites the first three whatever the row holds.
        PadraoSeVazio(linha, "FINALIDADE_TED", "5");
        PadraoSeVazio(linha, "FINALIDADE_DOC", "20");
        PadraoSeVazio(linha, "COMP_TIPO_SERVICO", "01");
        PadraoSeVazio(linha, "INDICATIVO_FORMA_PAGAMENTO", "01");
        if (Em(forma, "03, 41, 43, 10")) {
            pagina.Camara.SetEnabled(false);
            linha["CODIGO_COMPENSACAO"] = forma == "03" ? "700" : "018";
        } else {
            linha["CODIGO_COMPENSACAO"].Clear();
        }
        // Stored only after the test above, which needs the form that the row had before.
        V_ModalidadePagamento = forma;
        if (forma == "45") {
            linha["CODIGO_COMPENSACAO"] = "009";
            // A key of the first four types pays no account; bank data are the account itself.
            if (pagina.TipoChave.ItemIndex() <= 3) {
                // An index of -1, no key type chosen, also comes here; only index 4 keeps the
                // account.
                Esvazia(linha, {ContaDoFavorecido});
                Esvazia(linha, {{"TIPO_CHAVE", "CHAVE_PIX"}});
            }
            Esvazia(linha, {{"PIX_QRCODE"}, BoletoMenosCodigo});
            // The gaps are filled from the supplier's record, so a key or key type still in the
            // row is not replaced.
            const Variant fornecedor = Titulo()["CODIGO_FORNECEDOR"].Value();
            for (const char* coluna : {"CHAVE_PIX", "TIPO_CHAVE"})
                if (linha[coluna].AsString().isEmpty())
                    linha[coluna] =
                        BuscaCampo("TALVO_MAT.FORNECEDOR", coluna, "CODIGO_FORNECEDOR", fornecedor).AsString();
            // Run once the key type has been filled, so that the account fields are locked or
            // opened to match it.
            TipoChaveBanrisulClick(pagina);
        }
    } else if (Em(forma, "20, 30, 31")) {
        PreparaBoleto(forma);
    } else if (Em(forma, "16, 17, 18")) {
        PreparaTributo(pagina, forma);
    }
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::PreparaInicio()
{
    // A false answer makes the callers stop at once, so an existing row being edited is never
    // emptied or given defaults.
    if (!Inserindo())
        return false;
    TQuery& linha = MainTable;
    PessoaPorPadrao();
    // In the tax lists of these four banks 2 is the CNPJ, since CnpjPrimeiro is false for them.
    linha["TIPO_CONTRIBUINTE"] = 2;
    if (linha["CODIGO_BANCO_FORNECEDOR"].AsFloat() == 0)
        linha["CODIGO_BANCO_FORNECEDOR"].Clear();
    return true;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PreparaTributo(PaginaBanco& pagina, const QString& forma)
{
    TQuery& linha = MainTable;
    Esvazia(linha, {Transferencia, Boleto, {"ID_TIPO_CODBAR", "VALOR_DOCUMENTO"}});
    pagina.CodigoBoleto.Clear();
    // "16" keeps the reference and the payment code, for which its layout has panels.
    if (forma != "16")
        Esvazia(linha, {CodigoInss});
    LimpaRotulos(pagina);
    Q_Grid.Close();
    linha["FINALIDADE_DOC"] = "3";
    V_ModalidadePagamento = forma;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraLayoutSafra()
{
    PaginaBanco& pagina = Pagina(422);
    TQuery& linha = MainTable;
    const QString forma = linha["MODALIDADE_PAGAMENTO"].AsString();
    InicioLayout(pagina);
    if (Inserindo())
        Esvazia(linha, {{"CODIGO_COMPENSACAO", "TIPO_CHAVE"}});

    if (Em(forma, "CC, DOC, TED, CHQ")) {
        MostraSubPagina(pagina, Papel::CC);
        const bool cheque = forma == "CHQ";
        pagina.pnlCamara.SetVisible(!cheque);
        if (cheque) {
            // Cheques and credits share this sub-page, so both branches must set the caption or
            // the previous form's would remain.
            pagina.CC.SetCaption("Cheque Administrativo");
        } else {
            pagina.CC.SetCaption("DOC / TED / Crédito em Conta");
            // These are the codes of Safra's own group in Camaras. The form alone decides the
            // house, so the group is locked below.
            if (Editando())
                linha["CODIGO_COMPENSACAO"] = forma == "DOC" ? "01" : forma == "TED" ? "02" : "03";
            pagina.Camara.SetEnabled(false);
        }
        pagina.HabilitaContaCC(true);
        if (linha["CODIGO_BANCO_FORNECEDOR"].AsFloat() > 0)
            ConfereBancoFornecedor(pagina, pagina.ContaCC);
        if (Editando()) {
            linha["TIPO_DOCUMENTO"] = "OUT";
            linha["INDICATIVO_FORMA_PAGAMENTO"] = "01";
        }
    } else if (Em(forma, "CAB, COB")) {
        LayoutBoleto(pagina);
        pagina.LIQ.SetCaption("Liquidação de cobrança");
        if (Editando()) {
            // Index -1 means that the row's value matches no option; only then is the default
            // stored. The credit branch above stores its two values without asking.
            if (pagina.TipoDocumentoSafraTT.ItemIndex() < 0)
                linha["TIPO_DOCUMENTO"] = "OUT";
            if (pagina.OcorrenciaSafraTT.ItemIndex() < 0)
                linha["INDICATIVO_FORMA_PAGAMENTO"] = "01";
        }
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PreparaCamposSafra()
{
    if (!PreparaInicio())
        return;
    PaginaBanco& pagina = Pagina(422);
    TQuery& linha = MainTable;
    const QString forma = linha["MODALIDADE_PAGAMENTO"].AsString();
    // Both defaults go in before the branches, and neither branch empties these two columns.
    linha["INDICATIVO_FORMA_PAGAMENTO"] = "01";
    linha["TIPO_DOCUMENTO"] = "OUT";

    if (Em(forma, "CC, DOC, TED, CHQ")) {
        Esvazia(linha, {Boleto, Fgts, Tributo, {"VALOR_DOCUMENTO", "FINALIDADE_DOC"}});
        pagina.CodigoBoleto.Clear();
        Q_Grid.Close();
        V_ModalidadePagamento = forma;
    } else if (Em(forma, "CAB, COB")) {
        Esvazia(linha, {{"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED"},
                        Fgts,
                        Tributo,
                        Boleto,
                        {"FINALIDADE_DOC", "ID_TIPO_CODBAR"}});
        LimpaRotulos(pagina);
        V_ModalidadePagamento = forma;
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LayoutCredito(PaginaBanco& pagina, const QString& forma, const char* semCamara)
{
    TQuery& linha = MainTable;
    MostraSubPagina(pagina, Papel::CC);
    pagina.Camara.SetEnabled(true);
    if (linha["CODIGO_BANCO_FORNECEDOR"].AsFloat() > 0)
        ConfereBancoFornecedor(pagina, pagina.ContaCC);
    // The list semCamara names the forms whose clearing house is fixed: "03" gives "700", the
    // others "018". The code is stored here only for a row in Edit state; a new row gets it from
    // PreparaCredito.
    if (Em(forma, semCamara)) {
        pagina.Camara.SetEnabled(false);
        if (linha.State() == DataSetState::Edit)
            linha["CODIGO_COMPENSACAO"] = forma == "03" ? "700" : "018";
    } else if (Editando()) {
        linha["CODIGO_COMPENSACAO"].Clear();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PreparaCredito(PaginaBanco& pagina, const QString& forma, const char* creditos,
                                                        const char* semCamara)
{
    TQuery& linha = MainTable;
    Esvazia(linha, {Boleto, Fgts, {"INDICATIVO_FORMA_PAGAMENTO"}, Tributo, {"VALOR_DOCUMENTO"}});
    pagina.CodigoBoleto.Clear();
    pagina.Camara.SetEnabled(true);
    // The list creditos is tested against the row's previous form and semCamara against the new
    // one. An empty previous form, as on the first pass, clears nothing.
    if (!V_ModalidadePagamento.isEmpty() && !Em(V_ModalidadePagamento, creditos)) {
        linha["ID_TIPO_CODBAR"].Clear();
        LimpaRotulos(pagina);
    }
    Q_Grid.Close();
    linha["FINALIDADE_TED"] = "5";
    linha["FINALIDADE_DOC"] = "20";
    linha["COMP_TIPO_SERVICO"] = "01";
    PadraoSeVazio(linha, "INDICATIVO_FORMA_PAGAMENTO", "01");
    if (Em(forma, semCamara)) {
        pagina.Camara.SetEnabled(false);
        linha["CODIGO_COMPENSACAO"] = forma == "03" ? "700" : "018";
    } else {
        linha["CODIGO_COMPENSACAO"].Clear();
    }
    V_ModalidadePagamento = forma;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PreparaBoleto(const QString& forma)
{
    TQuery& linha = MainTable;
    Esvazia(linha, {Transferencia, Fgts, Tributo, Boleto});
    linha["FINALIDADE_DOC"] = "3";
    V_ModalidadePagamento = forma;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LayoutBoleto(PaginaBanco& pagina)
{
    MostraSubPagina(pagina, Papel::LIQ);
    MontaGradeCamposBoleto();
    // A bank field that is empty or holds only blanks is passed over.
    if (!pagina.ContaLIQ.Banco.Text().trimmed().isEmpty())
        SaiBancoFornecedor(pagina, pagina.ContaLIQ);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LayoutDemais(PaginaBanco& pagina, const QString& forma, const char* boletos,
                                                      const char* tributos, const TRadioGroup& leiauteContas)
{
    if (Em(forma, boletos)) {
        LayoutBoleto(pagina);
    } else if (forma == "11") {
        MostraSubPagina(pagina, Papel::CTB);
        // Only index 0, the bar code, gives "B"; the typed line and no choice at all both give
        // "L".
        HabilitaCamposCtaTriComCodigoBarra(leiauteContas.ItemIndex() == 0 ? "B" : "L");
    } else if (Em(forma, tributos)) {
        LayoutTributo(pagina, forma);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraLayoutSofisa()
{
    PaginaBanco& pagina = Pagina(637);
    TQuery& linha = MainTable;
    const QString forma = linha["MODALIDADE_PAGAMENTO"].AsString();
    InicioLayout(pagina);
    if (Em(forma, "01, 03, 04, 05, 41, 43, 44, 50, 70")) {
        LayoutCredito(pagina, forma, "03, 41, 43, 44");
    } else if (Em(forma, "45, 47")) {
        MostraSubPagina(pagina, Papel::PIX);
        // The two forms share one sub-page: "45" pays to a key and "47" by QR code, so each opens
        // its own fields and locks the other's.
        pagina.TipoChave.SetEnabled(forma == "45");
        pagina.Chave.SetEnabled(forma == "45");
        pagina.QrCode.SetEnabled(forma == "47");
        ServicoPixPadrao(forma, "01");
    } else {
        LayoutDemais(pagina, forma, "30, 31", "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27", pagina.TipoLayout);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PreparaCamposSofisa()
{
    if (!PreparaInicio())
        return;
    PaginaBanco& pagina = Pagina(637);
    TQuery& linha = MainTable;
    const QString forma = linha["MODALIDADE_PAGAMENTO"].AsString();

    if (Em(forma, "01, 03, 05, 41, 43, 44, 50, 70"))
        PreparaCredito(pagina, forma, "01, 03, 05, 41, 43, 44", "03, 41, 43, 44");
    else if (Em(forma, "30, 31"))
        PreparaBoleto(forma);
    else if (Em(forma, "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27"))
        PreparaTributo(pagina, forma);
    else if (Em(forma, "45, 47"))
        Esvazia(linha, {ContaDoFavorecido, Pix, BoletoMenosCodigo});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraLayoutSicoob()
{
    PaginaBanco& pagina = Pagina(756);
    const QString forma = MainTable["MODALIDADE_PAGAMENTO"].AsString();
    InicioLayout(pagina);
    if (Em(forma, "01, 03, 05, 41, 43"))
        LayoutCredito(pagina, forma, "03, 41, 43");
    else
        LayoutDemais(pagina, forma, "30, 31", "16, 17, 18", pagina.TipoLayoutContas);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PreparaCamposSicoob()
{
    if (!PreparaInicio())
        return;
    PaginaBanco& pagina = Pagina(756);
    TQuery& linha = MainTable;
    const QString forma = linha["MODALIDADE_PAGAMENTO"].AsString();

    if (Em(forma, "01, 03, 05, 41, 43"))
        PreparaCredito(pagina, forma, "01, 03, 05, 41, 43", "03, 41, 43");
    else if (Em(forma, "30, 31"))
        PreparaBoleto(forma);
    else if (Em(forma, "16, 17, 18"))
        PreparaTributo(pagina, forma);
}
