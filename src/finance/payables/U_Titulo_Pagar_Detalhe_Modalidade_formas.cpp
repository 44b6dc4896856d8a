// What picking a payment form on a bank page does to the row: the code and description stored, the defaults of the
// form, the columns it does not use emptied, and then the page laid out again.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace {

// Compares whole texts, so the zeros in front count: "01" is not "1".
bool Entre(const QString& codigo, std::initializer_list<const char*> codigos)
{
    for (const char* c : codigos)
        if (codigo == c)
            return true;
    return false;
}

const std::initializer_list<const char*> CodigoInss{"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"};
const std::initializer_list<const char*> Contribuinte{"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"};
const std::initializer_list<const char*> ContaDoFavorecido{"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                                           "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};
// The account columns above plus the bank and its name, for forms that keep nothing of the payee's
// bank.
const std::initializer_list<const char*> DadosBancarios{"CODIGO_BANCO_FORNECEDOR",   "BANCO_CREDITO",
                                                        "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                                        "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};

// Empties the columns to null, unlike the rules below that assign an empty text.
void Limpa(TDataSet& linha, std::initializer_list<const char*> colunas)
{
    for (const char* coluna : colunas)
        linha[coluna].Clear();
}

} // namespace

// The entry point when the user picks a form; a row that is only being looked at is not changed.
// The title's locks come last, after the layout has set the page's controls.
void TF_Titulo_Pagar_Detalhe_Modalidade::FormaEscolhida(PaginaBanco& pagina)
{
    if (!Editando())
        return;
    AplicaForma(pagina);
    TravaPeloTitulo();
}

// Stores the form's description and hands the row to its bank's rules. HSBC and the PAGFOR page
// leave early, since their own methods take over, so RegrasForma sees bank 237 only with its CNAB
// 240 layout.
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaForma(PaginaBanco& pagina)
{
    TQuery& linha = MainTable;
    const int banco = pagina.banco.banco;
    linha["DESCRICAO_MODALIDADE"] = pagina.Forma.Text();
    if (banco == 399) {
        MostraFormaHSBC(true);
        return;
    }
    if (banco == 237 && !*pagina.banco.leiaute) {
        MostraFormaPagFor(true);
        return;
    }
    if (banco == 1)
        DefineModalidadeBB();
    else
        RegrasForma(pagina);
    // Laid out only after the rules have changed the row, so that the page shows the new values.
    MostraLayoutModalidade();
    // The PIX tab is brought forward after the layout, and only on a page that has one.
    if (TTabSheet* pix = pagina.SubPagina(Papel::PIX);
        pix && Entre(linha["MODALIDADE_PAGAMENTO"].AsString(), {"45", "47"}))
        pagina.Paginas.SetActivePage(*pix);
}

// The bank's file tells a person from a company by this type, so a payee that the row already carries with a CNPJ
// (the title's supplier, say) does not turn into a person when the form is chosen: typed "F", the row's CNPJ would
// be refused on saving as an invalid CPF ("CPF do Favorecido inválido !") or sent to the bank as a person's document.
void TF_Titulo_Pagar_Detalhe_Modalidade::PessoaPorPadrao()
{
    TQuery& linha = MainTable;
    // Only digits are counted, so the punctuation of a CNPJ does not matter: 14 digits give "J",
    // while a CPF's 11 or an empty column give "F".
    const bool cnpj = SomenteNumeros(linha["CNPJ_CPF_FAVORECIDO"].AsString()).size() == 14;
    linha["TIPO_PESSOA_FAVORECIDO"] = cnpj ? "J" : "F";
}

// Banco do Brasil's rules. Defaults go into a row being inserted, while the form's own demands,
// such as bank 1 for "01", are also imposed on an existing one.
void TF_Titulo_Pagar_Detalhe_Modalidade::DefineModalidadeBB()
{
    TQuery& linha = MainTable;
    if (linha["CODIGO_BANCO_MODALIDADE"].AsInteger() != 1)
        return;
    Limpa(linha, CodigoInss);
    const bool novo = Inserindo();
    if (novo) {
        PessoaPorPadrao();
        linha["FINALIDADE_DOC"] = "20";
    }
    const QString codigo = linha["MODALIDADE_PAGAMENTO"].AsString();
    if (Entre(codigo, {"01", "02", "03", "04"}))
        Limpa(linha, Contribuinte);
    if (codigo == "01")
        linha["CODIGO_BANCO_FORNECEDOR"] = 1;
    else if (codigo == "02")
        linha["CONTA_CORRENTE_FORNECEDOR"] = linha["DIGITO_CONTA_FORNECEDOR"] = QString();
    else if (codigo == "04")
        linha["FINALIDADE_DOC"] = "30";
    else if (codigo == "10")
        Limpa(linha, DadosBancarios);
    else if (novo && codigo != "05" && codigo != "") {
        // Replaces the "20" set above for the remaining forms of a new row. A new "03" ends with
        // "98", while "05" and a row without a form keep "20".
        linha["FINALIDADE_DOC"] = "98";
        if (codigo == "18") {
            linha["CODIGO_RECEITA_TRIBUTO"] = "6106";
            linha["VALOR_RECEITA_BRUTA_ACUMULADA"] = 0;
        }
    }
}

// The rules of the other banks, one case each. Within a case the order matters: general defaults
// come first and the form's own values then overwrite them. Rules tested with novo leave an
// existing row's choices alone; the others apply on every pick.
void TF_Titulo_Pagar_Detalhe_Modalidade::RegrasForma(PaginaBanco& pagina)
{
    TQuery& linha = MainTable;
    const int banco = pagina.banco.banco;
    const bool novo = Inserindo();
    const QString codigo = linha["MODALIDADE_PAGAMENTO"].AsString();
    // Defaults shared by several banks, which differ only in the purpose code. They do nothing on
    // an existing row, so what was saved there is kept.
    const auto padroes = [&](const char* finalidade) {
        if (!novo)
            return;
        PessoaPorPadrao();
        linha["TIPO_CONTRIBUINTE"] = 2;
        linha["FINALIDADE_DOC"] = finalidade;
    };
    // A PIX payment by key starts from the supplier's key.
    const auto chaveDoFornecedor = [&] {
        // Each column is filled only when empty, so a key already in the row is not replaced by
        // the supplier's.
        const Variant fornecedor = Titulo()["CODIGO_FORNECEDOR"].Value();
        for (const char* coluna : {"CHAVE_PIX", "TIPO_CHAVE"})
            if (linha[coluna].AsString().isEmpty())
                linha[coluna] = BuscaCampo("TALVO_MAT.FORNECEDOR", coluna, "CODIGO_FORNECEDOR", fornecedor).AsString();
    };

    switch (banco) {
    case 356:
        Limpa(linha, CodigoInss);
        padroes("20");
        if (Entre(codigo, {"01", "02", "03", "10", "41", "43", "31"}))
            Limpa(linha, Contribuinte);
        if (codigo == "01" || codigo == "10")
            linha["CODIGO_BANCO_FORNECEDOR"] = 356;
        if (codigo == "02" || codigo == "10")
            linha["CONTA_CORRENTE_FORNECEDOR"] = linha["DIGITO_CONTA_FORNECEDOR"] = QString();
        // These tests build on one another. A new row with form "11" gets "20" from the defaults,
        // "22" here and, when PAGAMENTO_FGTS is zero, "98" in the next test.
        if (novo && Entre(codigo, {"11", "16", "17", "18", "22", "23", "24", "25"}))
            linha["FINALIDADE_DOC"] = "22";
        if (novo && codigo == "11" && linha["PAGAMENTO_FGTS"].AsInteger() == 0)
            linha["FINALIDADE_DOC"] = "98";
        if (novo && codigo == "18") {
            linha["CODIGO_RECEITA_TRIBUTO"] = "6106";
            linha["VALOR_RECEITA_BRUTA_ACUMULADA"] = 0;
        }
        // From here on the purpose is set without asking for a new row, so an existing row loses
        // its earlier code as well.
        if (codigo == "26" || codigo == "27")
            linha["FINALIDADE_DOC"] = "22";
        if (codigo == "27")
            linha["NUMERO_PARCELA_NOTIFICACAO"] = "5";
        if (codigo == "30" || codigo == "31")
            linha["FINALIDADE_DOC"] = "98";
        // Taxes and the authenticated payment name no payee.
        if (!Entre(codigo, {"01", "02", "03", "10", "11", "30", "31", "41", "43"}))
            linha["RAZAO_SOCIAL_FAVORECIDO"] = linha["TIPO_PESSOA_FAVORECIDO"] = QString();
        break;
    case 409:
        Limpa(linha, CodigoInss);
        if (novo) {
            PessoaPorPadrao();
            linha["CODIGO_COMPENSACAO"] = "5";
        }
        if (Entre(codigo, {"01", "02", "03", "04", "30", "31"}))
            Limpa(linha, Contribuinte);
        // These forms fix the payee's bank as the paying bank itself, whatever the row held.
        if (Entre(codigo, {"02", "03", "04"}))
            linha["CODIGO_BANCO_FORNECEDOR"] = 409;
        if (novo && (codigo == "01" || codigo == "02"))
            linha["FINALIDADE_DOC"] = "2";
        if (novo && codigo == "02")
            linha["CODIGO_COMPENSACAO"] = "5";
        if (codigo == "03")
            linha["FINALIDADE_DOC"] = QString();
        if (novo && codigo == "04")
            linha["FINALIDADE_DOC"] = "7";
        if (codigo == "31")
            linha["FINALIDADE_DOC"] = "9";
        // Both values are imposed on an existing row too; only the revenue code below waits for a
        // new one.
        if (Entre(codigo, {"05", "06", "07"})) {
            linha["TIPO_CONTRIBUINTE"] = "1";
            linha["FINALIDADE_DOC"] = "6";
        }
        if (novo && codigo == "05")
            linha["CODIGO_RECEITA_TRIBUTO"] = "6106";
        break;
    case 745:
        Limpa(linha, CodigoInss);
        // This bank's forms use neither column, so both are emptied on every pick and no default
        // purpose is given.
        Limpa(linha, {"FINALIDADE_DOC", "CODIGO_COMPENSACAO"});
        if (novo)
            PessoaPorPadrao();
        // The branch belongs to form "073" alone; any other choice drops it.
        if (codigo != "073")
            linha["CODIGO_FILIAL"].Clear();
        break;
    // Itaú and Bradesco's CNAB 240 page share these rules, apart from the purpose code, form "10"
    // and the credit tab.
    case 341:
    case 237:
        padroes(banco == 341 ? "20" : "01");
        if (codigo == "02" || (banco == 341 && codigo == "10"))
            Limpa(linha, ContaDoFavorecido);
        // Payment by key: the key is brought in when missing, and the bank account and QR code are
        // dropped so that the key alone names the payee.
        if (codigo == "45") {
            chaveDoFornecedor();
            Limpa(linha, DadosBancarios);
            linha["PIX_QRCODE"].Clear();
        }
        // The reverse of "45": the QR code stays, and the key goes together with the bank details.
        if (codigo == "47") {
            Limpa(linha, DadosBancarios);
            Limpa(linha, {"TIPO_CHAVE", "CHAVE_PIX"});
        }
        // The other cases empty these columns at the start; here form "16" keeps them.
        if (codigo != "16")
            Limpa(linha, CodigoInss);
        // The credit tab has nothing to show for the two PIX forms, and comes back when another
        // form is picked.
        if (banco == 341)
            pagina.CC.SetTabVisible(!Entre(codigo, {"45", "47"}));
        break;
    case 33:
        Limpa(linha, CodigoInss);
        if (codigo != "01") {
            // The first item forces Santander as the payee's bank; any other puts back the payee's own.
            TQuery padrao(this, sql::BancoFornecedorPadrao);
            padrao.Reopen({{"TITULO_MODALIDADE", linha["ID_TITULO_PAGAR_MODALIDADE"].Value()},
                           {"TITULO", linha["SEQUENCIAL_TITULO_PAGAR"].Value()}});
            // When the query finds no bank, the row keeps the one it had.
            if (!padrao.IsEmpty()) {
                linha["CODIGO_BANCO_FORNECEDOR"] = padrao["CODIGO_BANCO"].Value();
                linha["BANCO_CREDITO"] =
                    BuscaCampo("TALVO_FIN.BANCO", "NOME", "CODIGO_BANCO", padrao["CODIGO_BANCO"].Value());
            }
        }
        if (novo)
            linha["FINALIDADE_DOC"] = "20";
        if (codigo == "01") {
            linha["CODIGO_COMPENSACAO"] = "000";
            // The bank is a number: Santander is 33 however it is written.
            if (linha["CODIGO_BANCO_FORNECEDOR"].AsInteger() != 33) {
                MessageDlg("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para "
                           "efetuar o pagamento!!",
                           Msg::Information, Answers::Ok, ".:: Somente Transferência Bancária ::.");
                // The message only informs: whatever the user typed, form "01" ends with bank 33.
                linha["CODIGO_BANCO_FORNECEDOR"] = 33;
            }
        }
        if (codigo == "03")
            linha["CODIGO_COMPENSACAO"] = "700";
        if (codigo == "10")
            Limpa(linha, ContaDoFavorecido);
        // A warning and no refusal: the form stays chosen even though the title carries a note for
        // electronic payment.
        if (!Entre(codigo, {"01", "03", "05", "10", "20"}) && !Titulo()["OBSERVACAO_PAGFOR"].AsString().isEmpty())
            MessageDlg("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não "
                       "permite o envio.\nPor Favor verificar.",
                       Msg::Warning);
        break;
    // A bank without rules of its own still gets the description and the new layout from
    // AplicaForma.
    default:
        break;
    }
}
