// The modality tab of the payable title editor: the rows that say through which bank and payment form the title is
// paid, their defaults and checks, the buttons that open the modality screen, and "Valor Carteira".
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/core/Brazil.h"

#include <cmath>

namespace {

/// Rounds to cents, half to even, as the amounts of the rows are compared.
double ArredondaValor(int casas, double valor)
{
    // With casas 2, 10.125 becomes 1012.5, goes to the even 1012 and comes back as 10.12. The tie
    // rule is that of the floating-point environment, whose default is half to even.
    return std::nearbyint(valor * std::pow(10.0, casas)) / 100;
}

// Rounds to cents with ties away from zero, so 10.125 gives 10.13 where ArredondaValor gives
// 10.12. Step 4 of VerificaModalidade uses it on both sides of its comparisons; a mix of the two
// roundings could make equal amounts differ by a cent.
double Centavos(double valor)
{
    return std::round(valor * 100) / 100;
}

// The payment form as a number, for the range tests: "01" gives 1. Text that is no number, the
// empty one included, gives 0, which falls in none of the ranges tested here.
int Forma(const TDataSet& linha)
{
    return linha["MODALIDADE_PAGAMENTO"].AsString().toInt();
}

// Both ends belong to the range: Entre(16, 16, 18) and Entre(18, 16, 18) are true.
bool Entre(int valor, int de, int ate)
{
    return valor >= de && valor <= ate;
}

} // namespace

// Sets up the modality dataset, its buttons and its menu. The handlers run later, against whatever
// title and row are current at that moment, so nothing here may keep a value of the title. The
// modality screen is created first because the clicks and the checks reach it.
void TF_Titulo_Pagar_Detalhe::LigaModalidades()
{
    F_Titulo_Pagar_Detalhe_Modalidade.Create(*this);
    TQuery& linhas = Q_Titulo_Modalidade;
    linhas.UpdateObject = {sql::InsereModalidade, sql::AlteraModalidade, sql::ExcluiModalidade};
    linhas.AfterOpen = [this] {
        for (const char* campo :
             {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO", "VALOR_OUTRAS_ENTIDADES"})
            Q_Titulo_Modalidade[campo].DisplayFormat = "##,###,##0.00";
        // Each opening of the rows works out "Valor Carteira" again. Reopening them is therefore
        // more than a refresh: it may put the title in edit, change it and save it.
        AtualizaValorCarteira();
    };
    // Fills a new row before the user sees it. VerificaModalidade judges these same fields at the
    // post, so a default changed here must still pass there.
    linhas.AfterInsert = [this] {
        TQuery& linha = Q_Titulo_Modalidade;
        TQuery& titulo = MainTable;
        linha["ID_TITULO_PAGAR_MODALIDADE"] = ProximoSequencial("TALVO_FIN.SQ_TITULO_PAGAR_MODALIDADE");
        linha["SEQUENCIAL_TITULO_PAGAR"] = titulo["SEQUENCIAL_TITULO_PAGAR"].Value();
        // The code and its description are set as a pair; the code is text with its leading zero,
        // as the checks compare it with "01", "02" and so on.
        linha["MODALIDADE_PAGAMENTO"] = "01";
        linha["DESCRICAO_MODALIDADE"] = "Crédito Conta Corrente";
        for (const char* campo : {"VALOR_RECEITA_BRUTA_ACUMULADA", "PAGAMENTO_FGTS", "VALOR_OUTRAS_ENTIDADES"})
            linha[campo] = 0;
        linha["CODIGO_INDICE"] = 1;
        // Reopened just before its sums are read, so that the proposal counts rows stored since
        // the last opening. With an updated value of 1000, stored rows of 700 and 200 of these in
        // VALOR_MODALIDADE_BAIXADA, the new row proposes 1000 - (700 - 200) = 500.
        Q_Total_Modalidade.Reopen({{"SEQUENCIAL_TITULO_PAGAR", titulo["SEQUENCIAL_TITULO_PAGAR"].Value()}});
        // What the stored rows cover, but for those rejected or already paid, is not proposed again.
        linha["VALOR"] =
            titulo["VALOR_ATUALIZADO"].AsFloat() -
            (Q_Total_Modalidade["VALOR_TOTAL"].AsFloat() - Q_Total_Modalidade["VALOR_MODALIDADE_BAIXADA"].AsFloat());
        // The supplier comes from the text of the edit control, not from the title's field; text
        // that is no number is looked up as 0.
        const QString tipoConta =
            SelectValue(sql::TipoContaFornecedor, {{"CODIGO_FORNECEDOR", DBEdit2.Text().toDouble()}}).AsString();
        // Whatever the supplier's record answers, nothing included, ends as "1" or "2". The PIX
        // checks later turn these into "01" and "02".
        linha["TIPO_CONTA"] = tipoConta == "2" ? "2" : "1";
    };
    // Every post of a row passes through these checks, whether the modality screen or other code
    // started it.
    linhas.BeforePost = [this] { VerificaModalidade(); };

    SpeedButton1.OnClick = {this, &TF_Titulo_Pagar_Detalhe::SpeedButton1Click};
    SpeedButton2.OnClick = {this, &TF_Titulo_Pagar_Detalhe::SpeedButton2Click};
    SpeedButton3.OnClick = {this, &TF_Titulo_Pagar_Detalhe::SpeedButton3Click};
    // The test of the button has to be made here, since SpeedButton2Click, unlike the handlers for
    // adding and deleting, does not look at whether its button is enabled.
    DBGrid3.OnDblClick = [this] {
        if (SpeedButton2.Enabled())
            SpeedButton2Click();
    };
    PopupModalidade.Add({&MenuItem1, &MenuItem2, &MenuItem3});
    DBGrid3.SetPopupMenu(&PopupModalidade);
}

// Works out how much of the title no modality row covers, stores it in VALOR_CARTEIRA and sets
// which controls may be used. It runs after each opening of the rows. Net 1000, 100 paid without a
// modality, 600 launched and 200 of that rejected give a base of 900 and 900 - (600 - 200) = 500
// free.
void TF_Titulo_Pagar_Detalhe::AtualizaValorCarteira()
{
    TQuery& titulo = MainTable;
    TQuery& linhas = Q_Titulo_Modalidade;
    const double base = CalculaLiquidoTitulo() - TotalPagoSemModalidade();
    AbreHistoricoPagamento();
    // The launched and rejected totals are columns of the rows themselves, read from the current
    // row and not summed here. Without a row there is nothing to read, so the whole base is free.
    const bool vazio = linhas.IsEmpty();
    const double livre =
        base - (vazio ? 0 : linhas["VALOR_TOTAL_LANCADO"].AsFloat() - linhas["VALOR_TOTAL_REJEITADO"].AsFloat());
    // Another row can be added only while some value is left to cover and v_nota_entrada_fechado
    // is not set.
    SpeedButton1.SetEnabled(livre > 0 && !v_nota_entrada_fechado);

    // A user who may only look writes nothing: the title shows what it has stored.
    if (titulo["DATA_BAIXA"].IsNull() && !NO_Update && (vazio || base > 0)) {
        // A field can be assigned only in a dataset that is being edited or inserted, and the rows
        // may be opened while the title is merely shown.
        if (!titulo.Editing())
            titulo.Edit();
        // Never below zero: a base of 900 with 950 covered leaves -50 and stores 0.
        titulo["VALOR_CARTEIRA"] = std::max(0.0, vazio ? base : livre);
        // Has to follow the new wallet value and come before the save, so that what is saved holds
        // the result of both.
        Calcula_Valor_Liquido();
        // A title still being inserted is not saved from here; merely opening its rows must not
        // store a title that the user has yet to confirm.
        if (titulo.State() == DataSetState::Edit)
            SalvaTitulo();
    }
    // The payee can be changed only while the title has no modality row. AbreOrigemEConversao
    // applies the same rule when the title is loaded.
    edtFavorecido.SetEnabled(vazio);
    btnFavorecido.SetEnabled(vazio);
}

// Reads the rows and their totals again after the modality screen or a deletion. The key is taken
// once, before the first reopening, because that one triggers AtualizaValorCarteira, which may
// save the title.
void TF_Titulo_Pagar_Detalhe::ReabreModalidades()
{
    const Variant chave = MainTable["SEQUENCIAL_TITULO_PAGAR"].Value();
    Q_Titulo_Modalidade.Reopen({{"SEQUENCIAL_TITULO_PAGAR", chave}});
    Q_Total_Modalidade.Reopen({{"SEQUENCIAL_TITULO_PAGAR", chave}});
}

// Adds a row. The title is saved before the row is started, so that the row points to a title
// already stored. Nothing happens when the button is disabled or the title is not being edited.
void TF_Titulo_Pagar_Detalhe::SpeedButton1Click()
{
    TQuery& titulo = MainTable;
    if (!SpeedButton1.Enabled() || !titulo.Editing())
        return;
    // In return mode the row is inserted here and the screen is only shown; otherwise the screen's
    // own NovoRegistro starts the row.
    if (ModoDevolucao()) {
        Gravar(titulo);
        Q_Titulo_Modalidade.Insert();
        F_Titulo_Pagar_Detalhe_Modalidade->ShowModal();
    } else {
        Grava();
        // Grava may leave the title out of edit, and the screen is to open over a title in edit.
        if (!titulo.Editing())
            titulo.Edit();
        F_Titulo_Pagar_Detalhe_Modalidade->NovoRegistro(Q_Titulo_Modalidade);
    }
    // Done before the rows are reopened, so the title is normally in edit again when
    // AtualizaValorCarteira runs. With v_nota_entrada_fechado set it stays as it is.
    if (!titulo.Editing() && !v_nota_entrada_fechado)
        titulo.Edit();
    ReabreModalidades();
}

// Opens the current row for change, or does nothing when there is none. It does not test
// SpeedButton2, so a caller has to do so if the button's state matters.
void TF_Titulo_Pagar_Detalhe::SpeedButton2Click()
{
    TQuery& titulo = MainTable;
    TQuery& linhas = Q_Titulo_Modalidade;
    if (linhas.IsEmpty())
        return;
    // Only a title being inserted is saved first; one already stored needs no save for its row to
    // be changed.
    if (titulo.State() == DataSetState::Insert)
        SalvaTitulo();
    if (ModoDevolucao()) {
        // The row may still be in edit or insert; calling Edit only when it is neither leaves such
        // a pending change as it is.
        if (!linhas.Editing())
            linhas.Edit();
        F_Titulo_Pagar_Detalhe_Modalidade->ShowModal();
    } else {
        F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(linhas);
    }
    if (!titulo.Editing() && !v_nota_entrada_fechado)
        titulo.Edit();
    ReabreModalidades();
}

// Deletes the current row and reads the rest again, which also gives the deleted value back to
// "Valor Carteira".
void TF_Titulo_Pagar_Detalhe::SpeedButton3Click()
{
    TQuery& linhas = Q_Titulo_Modalidade;
    if (!SpeedButton3.Enabled() || linhas.IsEmpty())
        return;
    if (ModoDevolucao()) {
        // As the return's saves write at once, so does its deletion.
        ExcluiJa(linhas);
    } else {
        F_Titulo_Pagar_Detalhe_Modalidade->ExcluiRegistro(linhas);
    }
    ReabreModalidades();
}

// Checks the payee's document on the current row, when the setting validar_cnpj_cpf is 1. A row
// with neither name nor document passes; a name without a document is refused. Which banks and
// forms need the check is decided in VerificaModalidade.
void TF_Titulo_Pagar_Detalhe::ValidaCnpjCpfFavorecido()
{
    const TDataSet& linha = Q_Titulo_Modalidade;
    if (LeConfiguracao("validar_cnpj_cpf").AsInteger() != 1)
        return;
    const QString documento = linha["CNPJ_CPF_FAVORECIDO"].AsString().trimmed();
    if (linha["RAZAO_SOCIAL_FAVORECIDO"].AsString().trimmed().isEmpty() && documento.isEmpty())
        return;
    // Only "J" is checked as a CNPJ; every other person type, the empty one included, is checked
    // as a CPF.
    if (linha["TIPO_PESSOA_FAVORECIDO"].AsString() == "J") {
        if (documento.isEmpty() || !IsValidCnpj(documento))
            Refuse("CNPJ do Favorecido inválido !", Msg::Error);
    } else if (documento.isEmpty() || !IsValidCpf(documento)) {
        Refuse("CPF do Favorecido inválido !", Msg::Error);
    }
}

// The checks of a row before it is posted, in numbered steps whose order decides which message the
// user gets when several things are wrong. It also writes to the row: account type, digits, bank
// and bar code may be filled or cleared on the way. It relies on Refuse not returning, so code
// after a refusal deals only with rows that passed.
void TF_Titulo_Pagar_Detalhe::VerificaModalidade()
{
    TQuery& linha = Q_Titulo_Modalidade;
    TQuery& titulo = MainTable;
    const int banco = linha["CODIGO_BANCO_MODALIDADE"].AsInteger();
    // The form is kept twice: as a number for ranges and as text for exact comparisons, where "01"
    // and "1" would differ.
    const int forma = Forma(linha);
    const QString codigo = linha["MODALIDADE_PAGAMENTO"].AsString();
    const QString finalidade = linha["FINALIDADE_DOC"].AsString();
    // May be null when the screen does not exist, so each use below tests it first.
    TF_Titulo_Pagar_Detalhe_Modalidade* tela = F_Titulo_Pagar_Detalhe_Modalidade.Get();

    // 1: the payee's document, and the PIX fields of the two banks that check them here.
    const auto pix = [&](bool exigeTipoConta) {
        const QString tipo = linha["TIPO_CHAVE"].AsString();
        const QString chave = linha["CHAVE_PIX"].AsString();
        // Gives the account type two digits: "1" becomes "01". A value already padded is left
        // alone, so posting the row again adds no further zero.
        const auto contaComDoisDigitos = [&] {
            const QString conta = linha["TIPO_CONTA"].AsString();
            if (conta == "1" || conta == "2")
                linha["TIPO_CONTA"] = "0" + conta;
        };
        // A key, a code or a choice made only of blanks is as missing as an empty one: the bank refuses it alike.
        if (forma == 45) {
            // Tested before the general list of required fields, so that a key type without its
            // key gets the more precise message.
            if (!IsBlank(tipo) && IsBlank(chave))
                Refuse("O tipo de chave está marcado, necessário informar a chave pix.");
            // Type "02" is an e-mail key, and an at sign is all that is asked of it.
            if (tipo == "02" && !chave.contains('@'))
                Refuse("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.", Msg::Error);
            // Type "03" is judged by the length of the key without its outer blanks: 11 or 14
            // characters.
            if (tipo == "03" && chave.trimmed().length() != 11 && chave.trimmed().length() != 14)
                Refuse("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.", Msg::Error);
            // Runs before the required fields are tested, and only fills out a value that exists:
            // a blank account type stays blank and is refused below where it is required.
            contaComDoisDigitos();
            const bool falta = IsBlank(tipo) || IsBlank(chave) || IsBlank(finalidade) ||
                               (exigeTipoConta && IsBlank(linha["TIPO_CONTA"].AsString()));
            if (falta)
                Refuse(exigeTipoConta ? "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são "
                                        "obrigatórios para a modalidade 45.\r\nFavor Verificar!"
                                      : "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para "
                                        "a modalidade 45.\r\nFavor Verificar!");
        } else if (forma == 47) {
            // Form 47 pays by QR code, so neither key nor key type is asked for, but the account
            // type follows the same rule as in form 45.
            contaComDoisDigitos();
            const bool falta = IsBlank(linha["PIX_QRCODE"].AsString()) || IsBlank(finalidade) ||
                               (exigeTipoConta && IsBlank(linha["TIPO_CONTA"].AsString()));
            if (falta)
                Refuse(exigeTipoConta ? "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios "
                                        "para a modalidade 47.\r\nFavor Verificar!"
                                      : "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade "
                                        "47.\r\nFavor Verificar!");
        }
    };
    // Chosen by the paying bank. Each case names the forms for which the payee's document is not
    // asked. A bank without a case, a missing one too, is not checked here; bank 756 has its check
    // further down.
    switch (banco) {
    // The PIX fields come before the document, and here the account type is required as well.
    case 237:
        pix(true);
        ValidaCnpjCpfFavorecido();
        break;
    // This bank's exception depends on the purpose, not on the form.
    case 399:
        if (finalidade != "22")
            ValidaCnpjCpfFavorecido();
        break;
    // For example, form 20 has the document checked, while forms 11, 17 and 21 do not.
    case 1:
        if (forma != 11 && !Entre(forma, 16, 18) && !Entre(forma, 21, 24))
            ValidaCnpjCpfFavorecido();
        break;
    case 275:
        if (!Entre(forma, 16, 18) && !Entre(forma, 22, 27))
            ValidaCnpjCpfFavorecido();
        break;
    case 409:
        if (!Entre(forma, 5, 7))
            ValidaCnpjCpfFavorecido();
        break;
    // Forms 45 and 47 are outside the exceptions, so a PIX row has its document checked first and
    // its PIX fields after, with no account type required.
    case 341:
        if (!Entre(forma, 16, 19) && forma != 22 && forma != 25 && forma != 27 && forma != 28)
            ValidaCnpjCpfFavorecido();
        pix(false);
        break;
    default:
        break;
    }

    // 2: what the grid of the boleto's fields holds.
    if (tela)
        tela->SetaValorCampoBoleto(true);

    // 3: the rows may not pass the title's net value; both sides in cents.
    Q_Total_Modalidade.Reopen({{"SEQUENCIAL_TITULO_PAGAR", titulo["SEQUENCIAL_TITULO_PAGAR"].Value()}});
    // The stored rows less those that no longer count, then this row's new value in place of its
    // old one. With 800 stored, 100 of it in VALOR_MODALIDADE_BAIXADA, and a row changed from 300
    // to 450: 700 - 300 + 450 = 850, which a net value of 850 accepts and 840 refuses.
    double total =
        Q_Total_Modalidade["VALOR_TOTAL"].AsFloat() - Q_Total_Modalidade["VALOR_MODALIDADE_BAIXADA"].AsFloat();
    // Only a row being changed is already in the stored total; taking off the old value of an
    // inserted one would make no sense.
    if (linha.State() == DataSetState::Edit)
        total -= linha["VALOR"].OldValue().AsFloat();
    total += linha["VALOR"].AsFloat();
    // Without rounding, a sum such as 0.1 + 0.2 comes out slightly above 0.3 and would be refused
    // against a title of exactly 0.30.
    if (ArredondaValor(2, titulo["VALOR_LIQUIDO"].AsFloat()) < ArredondaValor(2, total)) {
        // With the screen at hand the refusal also names its value field; the plain one below is
        // for a post without the screen.
        if (tela)
            Refuse("O valor a pagar não pode ser maior que o valor do título!", tela->DBEdit1);
        Refuse("O valor a pagar não pode ser maior que o valor do título!");
    }

    // 4: a boleto's value is that of the title, as it is, as it is open, or as it is due today.
    const double documento = Centavos(linha["VALOR_DOCUMENTO"].AsFloat());
    // Passing needs one match out of three. With a value of 500, 300 open and 310.55 updated, a
    // boleto of 300 passes and one of 305 does not. A boleto value of zero is not compared, nor is
    // a row whose supplier's bank is 33.
    if (linha["CODIGO_BANCO_FORNECEDOR"].AsInteger() != 33 && documento > 0 &&
        documento != Centavos(titulo["VALOR"].AsFloat()) && documento != Centavos(titulo["VALOR_ABERTO"].AsFloat()) &&
        documento != Centavos(titulo["VALOR_ATUALIZADO"].AsFloat())) {
        const QString texto =
            "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!";
        // The refusal points to the form field of the screen's current page, when there is one.
        if (tela && tela->PaginaAtual())
            Refuse(texto, tela->PaginaAtual()->Forma);
        Refuse(texto);
    }

    // 5: Bradesco takes another bank's boleto only into an account of plain digits, whose digits it works out.
    if (linha["CODIGO_BANCO_FORNECEDOR"].AsInteger() == 237 && codigo == "31") {
        // The separators are refused before the digits are worked out, because DigitoAgenciaConta
        // is to be given the account as plain digits.
        const QString conta = linha["CONTA_CORRENTE_FORNECEDOR"].AsString();
        if (conta.contains('.') || conta.contains('-'))
            Refuse("Atenção! A Conta Corrente informada(" + conta +
                   ") possui caracteres especiais. Verifique o cadastro de Entidades!");
        // Both digits are written again at each post, over whatever was typed in them.
        linha["DIGITO_AGENCIA_FORNECEDOR"] = DigitoAgenciaConta(linha["CODIGO_AGENCIA_FORNECEDOR"].AsString());
        linha["DIGITO_CONTA_FORNECEDOR"] = DigitoAgenciaConta(conta);
    }

    // 6: the paying bank, and the forms that pay only within it or only outside it.
    if (linha["CODIGO_BANCO_MODALIDADE"].IsNull())
        Refuse("É necessário informar o Banco! ", Msg::Error);
    // The supplier's bank, set against the paying one below. Codes that are in none of the lists
    // may pay to any bank.
    const int fornecedor = linha["CODIGO_BANCO_FORNECEDOR"].AsInteger();
    // For this bank the first list is paid only inside it, while "03" and "31" go only to another
    // bank. With supplier's bank 1, "01" is refused and "03" passes.
    if (banco == 399) {
        if (QStringList{"01", "02", "05", "07", "34", "30"}.contains(codigo) && fornecedor != banco)
            Refuse("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco");
        if ((codigo == "03" || codigo == "31") && fornecedor == banco)
            Refuse("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes");
    }
    if (banco == 409 && QStringList{"02", "03", "04"}.contains(codigo) && fornecedor != 409)
        Refuse("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.");

    // 7 and 8: the bar code by bank.
    const auto exigeBoleto = [&] {
        // Only form "11" needs a bar code and its dates; for the others the call does nothing.
        if (codigo != "11")
            return;
        if (linha["CODIGO_BARRA_BOLETO"].AsString().trimmed().isEmpty())
            Refuse("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.", Msg::Error);
        // A date of zero counts as missing, just like a null one; the payment date below follows
        // the same rule.
        if (linha["DATA_VENCIMENTO_BOLETO"].IsNull() || linha["DATA_VENCIMENTO_BOLETO"].AsFloat() == 0)
            Refuse("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.", Msg::Error);
        if (linha["DATA_PAGAMENTO_BOLETO"].IsNull() || linha["DATA_PAGAMENTO_BOLETO"].AsFloat() == 0)
            Refuse("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.", Msg::Error);
    };
    // For bank 33 the bar code is kept only in forms "11", "30" and "31". Clearing it in the
    // others keeps a code typed before the form was changed from being stored with the row.
    if (banco == 33 && codigo != "11" && codigo != "30" && codigo != "31")
        linha["CODIGO_BARRA_BOLETO"].Clear();
    // The layout is known only from the screen, so without the screen this step is skipped.
    if (banco == 237 && tela && tela->leiaute_pagfor == "CNAB 240") {
        // Only an empty bank is filled in; one already chosen stays.
        if (linha["CODIGO_BANCO"].IsNull())
            linha["CODIGO_BANCO"] = banco;
        exigeBoleto();
    }
    // Bank 756 gets its checks whatever the layout and without need of the screen, the payee's
    // document included, which the switch above does not cover.
    if (banco == 756) {
        ValidaCnpjCpfFavorecido();
        if (linha["CODIGO_BANCO"].IsNull())
            linha["CODIGO_BANCO"] = banco;
        exigeBoleto();
        // These tax fields belong to form "16" alone, so a row changed to another form loses what
        // was typed in them.
        if (codigo != "16")
            for (const char* campo : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS",
                                      "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"})
                linha[campo].Clear();
    }
}
