// Boletos and bills on the modality screen: a boleto's code cut into the row by the pieces that its bank's bar-code
// type names, the grid that shows and corrects those pieces, and a bill's bar code turned into its typed line.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "frame/Pesquisa.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Format.h"

namespace {

// Tells the columns that SetarCodBarraBoleto and MontaGradeCamposBoleto must write through a
// number format from those whose text is used as it is.
bool Numerico(const TField& campo)
{
    const FieldType tipo = campo.DataType();
    return tipo == FieldType::Integer || tipo == FieldType::Float || tipo == FieldType::Currency;
}

/// The payment forms on which a bank checks the boleto's code, and whether it needs the payee's bank first.
struct ChecagemBoleto {
    int banco;
    std::initializer_list<const char*> formas;
    // When true, SaiCodigoBoleto refuses a typed code while the payee's bank edit is still blank.
    // Rows that leave it out do not ask for the bank.
    bool exigeBancoFornecedor = false;
};

// One row for each bank, found by its number. The forms are compared as texts, so "081" and "81"
// would be two different forms. A form missing from its bank's list is not refused: its code
// merely goes unchecked.
const ChecagemBoleto Checagens[] = {
    {1, {"30", "31"}},
    {33, {"11", "30", "31"}},
    {41, {"30", "31"}, true},
    {237, {"31"}}, // the PAGFOR page; its CNAB 240 page below
    {341, {"13", "19", "28", "30", "31"}},
    {356, {"30", "31"}},
    {399, {"31"}},
    {409, {"30", "31"}},
    {422, {"CAB", "COB"}, true},
    {637, {"30", "31"}, true},
    {745, {"081"}},
    {756, {"30", "31"}, true},
};

// Kept out of the table because it shares the number 237 with the PAGFOR row, where the search
// stops at the first match.
const ChecagemBoleto Bradesco240{237, {"19", "30", "31"}};

// Returns a reference into the constants above, so nothing is copied and the result stays valid.
// The layout is looked at before the table, since the bank number alone cannot tell the two
// Bradesco pages apart.
const ChecagemBoleto& Checagem(const PaginaBanco& pagina)
{
    if (pagina.banco.banco == 237 && *pagina.banco.leiaute)
        return Bradesco240;
    for (const ChecagemBoleto& checagem : Checagens)
        if (checagem.banco == pagina.banco.banco)
            return checagem;
    // A page whose bank has no row fails here as soon as its boleto edit is left, even when empty.
    // A new bank page therefore needs its row in the table.
    throw std::logic_error("Banco sem checagem de boleto.");
}

// The third digit of a FEBRABAN bill code names its check-digit rule: 6 or 7 means modulo 10, and
// the rest fall to modulo 11. The first typed block begins with the same digits, so SaiBlocoContas
// can pass that block instead of the whole code.
int Modulo(const QString& codigo)
{
    return codigo.mid(2, 1) == "6" || codigo.mid(2, 1) == "7" ? 10 : 11;
}

const QString Advertencia = ".:: Advertência ::.";

} // namespace

// Looks for a due date written as year, month and day at the start of the bill's free field. A
// second digit of 6 means a longer company number, so the free field starts four digits later.
// With "20240315" there, the text tried is "15/03/2024".
std::optional<TDateTime> VencimentoLivre(const QString& codigo, TDateTime emissao)
{
    const QString livre = codigo.mid(1, 1) == "6" ? codigo.mid(23, 21) : codigo.mid(19, 25);
    const auto lida = TryStrToDateTime(livre.mid(6, 2) + "/" + livre.mid(4, 2) + "/" + livre.mid(0, 4));
    if (!lida)
        return std::nullopt;
    const TDateTime vencimento = *lida;
    // The free field belongs to the company that issues the bill, so its digits may form a date by
    // chance. One earlier than the title's issue is not taken as a due date; one on the same day
    // is.
    if (emissao > vencimento)
        return std::nullopt;
    return vencimento;
}

// Cuts a bill's code into four blocks of 11, reads its value and possible due date, checks the
// code's own digit and only then completes the blocks with theirs. It touches neither the row nor
// the screen; SaiCodigoContas does that with the result.
TCodBarFEBRABAN DecodificaCodBarFEBRABAN(const QString& codigo, TDateTime emissao)
{
    TCodBarFEBRABAN codbar;
    if (codigo.length() > 44)
        Refuse("Atenção! Quantidade de dígitos do Código de Barra Incorreta!", Msg::Error);
    codbar.codigoBarra = codigo;
    codbar.linhaDigitavelBloco1 = codigo.mid(0, 11);
    codbar.linhaDigitavelBloco2 = codigo.mid(11, 11);
    codbar.linhaDigitavelBloco3 = codigo.mid(22, 11);
    codbar.linhaDigitavelBloco4 = codigo.mid(33, 11);
    // The eleven digits from the fifth on are the value in cents: "00000012345" gives 123.45. Text
    // that is no number gives zero.
    codbar.Valor = TryStrToFloat(codigo.mid(4, 11)).value_or(0) / 100;
    // Without a date the field is left unset, which SaiCodigoContas tests to decide whether the
    // user may type one.
    if (const auto vencimento = VencimentoLivre(codigo, emissao))
        codbar.DataVencimento = *vencimento;
    const int modulo = Modulo(codigo);
    // The fourth digit checks all the others, so it is taken out of the text before the
    // calculation.
    if (DigitoModulo(codigo.mid(0, 3) + codigo.mid(4), modulo) != codigo.mid(3, 1).toInt())
        Refuse("Atenção! Dígito Verificador não confere!", Msg::Error);
    // Each block of 11 gains a digit of its own by the same modulo, which makes 12, and 48 for the
    // whole typed line.
    for (QString* bloco : {&codbar.linhaDigitavelBloco1, &codbar.linhaDigitavelBloco2, &codbar.linhaDigitavelBloco3,
                           &codbar.linhaDigitavelBloco4})
        *bloco += QString::number(DigitoModulo(*bloco, modulo));
    return codbar;
}

// Wires one bank page's bar-code controls. The handlers hold the page by reference, so it must
// outlive its controls' events.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaCodigosBarra(PaginaBanco& pagina)
{
    pagina.CodigoBoleto.OnExit = [this, &pagina] { SaiCodigoBoleto(pagina); };
    // Enter cuts the code into the row without leaving the edit. For a bar code this is the path
    // that does so, since SaiCodigoBoleto cuts only a typed line.
    pagina.CodigoBoleto.OnKeyDown = [this, &pagina](KeyEvent& tecla) {
        const QString texto = pagina.CodigoBoleto.Text();
        if (tecla.key == Qt::Key_Return && !texto.isEmpty() && texto != "!")
            SetarCodBarraBoleto();
    };
    pagina.LimpaBoleto.OnClick = [&pagina] {
        pagina.CodigoBoleto.SetText({});
        pagina.CodigoBoleto.SetFocus();
    };
    // The chosen item is also the TIPO by which the field positions are read, so a change of
    // layout needs a new grid.
    pagina.TipoLayout.OnClick = [this, &pagina] {
        pagina.lblCodigoBoleto.SetCaption(pagina.TipoLayout.Text());
        // The PAGFOR page refreshes its payee bank's name and bar-code type too; that ends by rebuilding the grid.
        const bool pagfor = pagina.banco.banco == 237 && !*pagina.banco.leiaute;
        // SaiBancoFornecedor returns at once when the row is not being edited, and ends in a
        // message and an abort when the bank is empty. In those cases the grid is rebuilt
        // directly.
        if (pagfor && Editando() && !MainTable["CODIGO_BANCO_FORNECEDOR"].AsString().isEmpty())
            SaiBancoFornecedor(pagina, pagina.ContaLIQ);
        else
            MontaGradeCamposBoleto();
    };
    pagina.CampoBoleto.OnExit = [this] { SetaValorCampoBoleto(false); };
    pagina.TipoCodBar.OnExit = [this, &pagina] { SaiTipoCodBar(pagina); };
    pagina.psqTipoCodBar.OnClick = [this, &pagina] { PesquisaTipoCodBar(pagina); };
    // F3 in the type edit opens the look-up on every page but Sicoob's, whose edit takes no keys of its own.
    if (pagina.banco.banco != 756)
        pagina.TipoCodBar.SetLookupButton(pagina.psqTipoCodBar);

    pagina.TipoLayoutContas.OnClick = [this, &pagina] {
        HabilitaCamposCtaTriComCodigoBarra(pagina.TipoLayoutContas.ItemIndex() == 0 ? "B" : "L");
    };
    pagina.CodigoBarraContas.OnExit = [this, &pagina] { SaiCodigoContas(pagina); };
    // The pointer is captured by value: each handler must keep its own block, not the loop's
    // variable.
    for (TDBEdit* bloco : pagina.Blocos())
        bloco->OnExit = [this, &pagina, bloco] { SaiBlocoContas(pagina, *bloco); };
    pagina.LimpaCodigoContas.OnClick = [this, &pagina] {
        pagina.CodigoBarraContas.Clear();
        pagina.CodigoBarraContas.SetFocus();
        if (Editando())
            MainTable["CODIGO_BARRA_BOLETO"].Clear();
    };
    // The joined line is emptied with its blocks, because SaiCodigoContas writes all five
    // together. The bar code column is left alone.
    pagina.LimpaLinhaContas.OnClick = [this] {
        if (!Editando())
            return;
        for (const char* coluna : {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                                   "LINHA_DIGITAVEL_BLOCO4", "LINHA_DIGITAVEL_BOLETO"})
            MainTable[coluna].Clear();
    };
}

// Checks the code when the edit is left, in this order: payee's bank, number of digits, check
// digits. A form that its bank does not check goes straight on to the cutting.
void TF_Titulo_Pagar_Detalhe_Modalidade::SaiCodigoBoleto(PaginaBanco& pagina)
{
    const ChecagemBoleto& checagem = Checagem(pagina);
    const QString texto = pagina.CodigoBoleto.Text();
    if (checagem.exigeBancoFornecedor && pagina.ContaLIQ.Banco.Text().trimmed().isEmpty() &&
        !texto.trimmed().isEmpty()) {
        MessageDlg("Informe o banco do fornecedor/pagamento para continuar!", Msg::Warning, Answers::Ok, Advertencia);
        pagina.ContaLIQ.Banco.SetFocus();
        Abort();
    }
    const QString forma = MainTable["MODALIDADE_PAGAMENTO"].AsString();
    bool checada = false;
    for (const char* codigo : checagem.formas)
        checada = checada || forma == codigo;
    // Item 0 is the bar code; any other choice is the typed line.
    const bool linha = pagina.TipoLayout.ItemIndex() != 0;
    if (checada && !texto.isEmpty()) {
        if (linha) {
            // A boleto's typed line has 47 digits, so 48 is already too many.
            if (texto.length() >= 48)
                Refuse("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!", pagina.CodigoBoleto, Msg::Error);
            if (!ValidaLinhaDigitavel(texto))
                Refuse("Atenção! Linha Digitável Incorreta!\nDac´s da Linha Digitável não conferem!",
                       pagina.CodigoBoleto, Msg::Error);
        } else {
            if (texto.length() > 44)
                Refuse("Atenção! Quantidade de dígitos do Código de Barra Incorreta!", pagina.CodigoBoleto, Msg::Error);
            if (!ValidaDVCodigoBarras(texto))
                Refuse("Atenção! Código de Barra Incorreto!\nDígito verificador do Código de Barras não confere!",
                       pagina.CodigoBoleto, Msg::Error);
        }
        // Santander's row also keeps the whole code, always in bar-code form, so a typed line is
        // converted first. Being inside the check, this happens only for the forms listed for that
        // bank.
        if (pagina.banco.banco == 33 && Editando())
            MainTable["CODIGO_BARRA_BOLETO"] = linha ? LinhaDigitavelParaCodigoBarras(texto) : texto;
    }
    if (linha && !texto.isEmpty() && texto != "!")
        SetarCodBarraBoleto();
}

// Cuts the code by the positions set for the row's bar-code type and the chosen layout, and writes
// each piece into the column that its position names. It works on the page now shown, not on one
// handed to it.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto()
{
    PaginaBanco* pagina = PaginaAtual();
    if (!pagina || !pagina->SubPagina(Papel::LIQ))
        return;
    const QString texto = pagina->CodigoBoleto.Text();
    if (texto.isEmpty() || texto == "!")
        return;
    // From here on the grid is rebuilt however the method ends, by a return or by a refusal.
    Finally grade{[this] { MontaGradeCamposBoleto(); }};
    TQuery& linha = MainTable;
    auto posicoes = CriaQuery(sql::PosicoesTipoCodBar, {{"ID_TIPO_CODBAR", linha["ID_TIPO_CODBAR"].Value()},
                                                        {"TIPO", pagina->TipoLayout.ItemIndex()}});
    if (posicoes.IsEmpty())
        return;
    // The length is tested before any column is cleared, so a code that is too short leaves the
    // row as it was.
    const int maxima = posicoes["POSICAO_MAXIMA"].AsInteger();
    if (texto.length() < maxima)
        Refuse("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\n"
               "Existem campos parametrizados que vão até a posição " +
                   QString::number(maxima) + " e o código de barras informado possui apenas " +
                   QString::number(texto.length()) + " posições.",
               Msg::Error);
    // Cleared in a pass of its own because one column may be named by several positions. Clearing
    // inside the next loop would lose the pieces already joined.
    for (TDataSet& posicao : posicoes)
        linha[posicao["NOME_CAMPO"].AsString()].Clear();
    for (TDataSet& posicao : posicoes) {
        TField& campo = linha[posicao["NOME_CAMPO"].AsString()];
        // Positions count from 1 and the text from 0: position 5 with size 3 takes "567" out of
        // "123456789".
        const QString peca = texto.mid(posicao["POSICAO"].AsInteger() - 1, posicao["TAMANHO"].AsInteger());
        if (campo.IsNull() || campo.AsString().isEmpty()) {
            // A boleto's value is written in cents.
            if (campo.FieldName() == "VALOR_DOCUMENTO")
                campo = FloatToStr(StrToFloat(peca) / 100);
            else
                campo = peca;
        } else {
            // A further piece for the same column is joined to the text already there: a number 12
            // followed by the piece "05" becomes "1205". The format keeps a whole number free of
            // decimals that would end up in the middle.
            campo = (Numerico(campo) ? FormatFloat("0.##", campo.AsFloat()) : campo.AsString()) + peca;
        }
    }
}

// Shows the row's pieces as a small query made of constants, one SELECT for each field of the
// bar-code type. It only reads the row; SetaValorCampoBoleto carries corrections back.
void TF_Titulo_Pagar_Detalhe_Modalidade::MontaGradeCamposBoleto()
{
    PaginaBanco* pagina = PaginaAtual();
    if (!pagina || !pagina->SubPagina(Papel::LIQ))
        return;
    TQuery& linha = MainTable;
    if (linha["ID_TIPO_CODBAR"].AsString().isEmpty())
        return;
    auto campos = CriaQuery(sql::CamposTipoCodBar, {{"ID_TIPO_CODBAR", linha["ID_TIPO_CODBAR"].AsFloat()},
                                                    {"TIPO", pagina->TipoLayout.ItemIndex()}});
    // Closed before the test, so a type without fields does not leave the previous type's rows on
    // show.
    Q_Grid.Close();
    if (campos.IsEmpty())
        return;
    // One row of the template for each field, its texts bound as values.
    QStringList linhas;
    NamedValues valores;
    int n = 0;
    for (TDataSet& item : campos) {
        ++n;
        const QString nome = item["NOME_CAMPO"].AsString();
        const TField& campo = linha[nome];
        const QString valor = Numerico(campo)              ? FormatFloat("0.##", campo.AsFloat())
                              : campo.AsString().isEmpty() ? QString(" ")
                                                           : campo.AsString();
        // Numbers the parameters, so that the second field's :VALOR2 does not share a value with
        // :VALOR1.
        const QString sufixo = QString::number(n);
        // The template's quotes are replaced along with the mark; left in place, they would turn
        // the parameter's name into a plain text.
        linhas << QString(SQL_Boleto)
                      .replace("'/*DESCRICAO_CAMPO*/'", ":DESCRICAO" + sufixo)
                      .replace("'/*VALOR_CAMPO*/'", ":VALOR" + sufixo)
                      .replace("'/*NOME_CAMPO*/'", ":NOME" + sufixo);
        valores.push_back({"DESCRICAO" + sufixo, item["DESCRICAO"].AsString()});
        valores.push_back({"VALOR" + sufixo, valor});
        valores.push_back({"NOME" + sufixo, nome});
    }
    Q_Grid.SetSQL(linhas.join(" UNION ALL "));
    Q_Grid.SetParams(valores);
    Q_Grid.Open();
}

// The way back from the grid to the row. False writes the grid's current line, as on leaving its
// edit; true writes every line and leaves the cursor at the end.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos)
{
    if (!Editando() || !Q_Grid.Active() || Q_Grid.IsEmpty())
        return;
    const auto escreve = [this] {
        const QString nome = Q_Grid["NOME_CAMPO"].AsString();
        if (!nome.isEmpty())
            MainTable[nome] = Q_Grid["VALOR_CAMPO"].AsString();
    };
    if (!todosCampos) {
        escreve();
        return;
    }
    // A line still being edited is posted before the cursor moves, so that its new value is among
    // those written.
    if (Q_Grid.Editing())
        Q_Grid.Post();
    Q_Grid.First();
    while (!Q_Grid.Eof()) {
        escreve();
        Q_Grid.Next();
    }
}

// SaiBancoFornecedor takes only a result above zero as a default type; otherwise the row keeps the
// one it has.
double TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarPadrao(double banco)
{
    return SelectValue(sql::TipoCodBarPadrao, {{"CODIGO_BANCO", banco}}).AsFloat();
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::VencimentoNoCodigoBarra(const QString& codigo)
{
    return codigo.length() == 44 && VencimentoLivre(codigo, Titulo()["DATA_EMISSAO"].AsDateTime()).has_value();
}

// Opens either the bar code ("B") or the four blocks for typing, never both, because each is
// worked out from the other. The value stays locked in both cases, as it comes from the code, and
// so does the due date when the code carries one.
void TF_Titulo_Pagar_Detalhe_Modalidade::HabilitaCamposCtaTriComCodigoBarra(const QString& leiaute)
{
    PaginaBanco* pagina = PaginaAtual();
    if (!pagina || !pagina->SubPagina(Papel::CTB))
        return;
    const bool codigo = leiaute == "B";
    for (TDBEdit* bloco : pagina->Blocos())
        bloco->SetReadOnly(codigo);
    pagina->CodigoBarraContas.SetReadOnly(!codigo);
    pagina->VencimentoContas.SetReadOnly(VencimentoNoCodigoBarra(MainTable["CODIGO_BARRA_BOLETO"].AsString()));
    pagina->ValorContas.SetReadOnly(true);
}

// A bar-code type is looked up together with the payee's bank, so without a bank the exit is
// stopped. Otherwise the description and then the grid follow the type now in the row.
void TF_Titulo_Pagar_Detalhe_Modalidade::SaiTipoCodBar(PaginaBanco& pagina)
{
    TQuery& linha = MainTable;
    if (linha["CODIGO_BANCO_FORNECEDOR"].AsString().isEmpty()) {
        MessageDlg("Informe o banco do fornecedor/pagamento para continuar!", Msg::Warning, Answers::Ok, Advertencia);
        pagina.ContaLIQ.Banco.SetFocus();
        Abort();
    }
    // The type and the bank are bound as numbers, so no typed text can make the look-up fail: only a failing
    // database can, and that is shown on every page rather than passed over with the old description left standing.
    pagina.lblTipoCodBar.SetCaption(
        SelectValue(sql::DescricaoTipoCodBar, {{"ID_TIPO_CODBAR", linha["ID_TIPO_CODBAR"].AsFloat()},
                                               {"CODIGO_BANCO", linha["CODIGO_BANCO_FORNECEDOR"].AsFloat()}})
            .AsString());
    MontaGradeCamposBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaTipoCodBar(PaginaBanco& pagina)
{
    TQuery& linha = MainTable;
    pagina.TipoCodBar.SetFocus();
    if (linha["CODIGO_BANCO_FORNECEDOR"].AsString().isEmpty()) {
        pagina.ContaLIQ.Banco.SetFocus();
        Abort();
    }
    const Variant escolhido = Pesquisar({.Sql = sql::PesquisaTipoCodBar,
                                         .Values = {{"CODIGO_BANCO", linha["CODIGO_BANCO_FORNECEDOR"].AsFloat()}},
                                         .ResultField = 2});
    // A look-up closed without a choice leaves the type as it was.
    if (escolhido.IsNull() || !Editando())
        return;
    linha["ID_TIPO_CODBAR"] = escolhido;
    // The description and the grid are brought up to date here, without waiting for the edit to be
    // left.
    SaiTipoCodBar(pagina);
}

// Fills the row from a bill's bar code. It runs on leaving that edit and also at the end of
// SaiBlocoContas, once typed blocks have been turned back into a code.
void TF_Titulo_Pagar_Detalhe_Modalidade::SaiCodigoContas(PaginaBanco& pagina)
{
    TQuery& linha = MainTable;
    const QString codigo = pagina.CodigoBarraContas.Text();
    if (codigo.isEmpty() || !Editando())
        return;
    const TCodBarFEBRABAN codbar = DecodificaCodBarFEBRABAN(codigo, Titulo()["DATA_EMISSAO"].AsDateTime());
    const bool vencimento = !codbar.DataVencimento.IsEmpty();
    // Written only when the code holds a date, so a due date typed by the user is not wiped by a
    // code without one.
    if (vencimento)
        linha["DATA_VENCIMENTO_BOLETO"] = codbar.DataVencimento;
    linha["LINHA_DIGITAVEL_BLOCO1"] = codbar.linhaDigitavelBloco1;
    linha["LINHA_DIGITAVEL_BLOCO2"] = codbar.linhaDigitavelBloco2;
    linha["LINHA_DIGITAVEL_BLOCO3"] = codbar.linhaDigitavelBloco3;
    linha["LINHA_DIGITAVEL_BLOCO4"] = codbar.linhaDigitavelBloco4;
    linha["LINHA_DIGITAVEL_BOLETO"] = codbar.linhaDigitavelBloco1 + codbar.linhaDigitavelBloco2 +
                                      codbar.linhaDigitavelBloco3 + codbar.linhaDigitavelBloco4;
    linha["VALOR"] = codbar.Valor;
    if (pagina.banco.banco == 33)
        linha["VALOR_DOCUMENTO"] = codbar.Valor;
    pagina.VencimentoContas.SetReadOnly(vencimento);
}

// Goes the other way from SaiCodigoContas: checks the block just left and, once all four are full,
// rebuilds the bar code from them. It acts only while the typed line is the chosen layout.
void TF_Titulo_Pagar_Detalhe_Modalidade::SaiBlocoContas(PaginaBanco& pagina, TDBEdit& bloco)
{
    if (pagina.TipoLayoutContas.ItemIndex() != 1)
        return;
    const QString texto = bloco.Text();
    if (texto.isEmpty())
        return;
    // Banrisul and Sofisa send the user back to the start of the code.
    const bool inicio = pagina.banco.banco == 41 || pagina.banco.banco == 637;
    if (texto.length() != 12)
        Refuse("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.", bloco);
    // Block 1 holds the digit that chooses the modulo, so no other block can be checked before it
    // is filled.
    const QString primeiro = pagina.Bloco1.Text();
    if (primeiro.length() < 12)
        Refuse("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.",
               inicio ? static_cast<TControl&>(pagina.CodigoBarraContas) : bloco);
    // The twelfth digit must match the one worked out from the eleven before it.
    if (DigitoModulo(texto.left(11), Modulo(primeiro)) != texto.mid(11, 1).toInt())
        Refuse("Atenção! Dígito Verificardo não confere!", inicio ? static_cast<TControl&>(pagina.Bloco1) : bloco,
               Msg::Error);
    QString codigo, juntos;
    for (TDBEdit* edit : pagina.Blocos()) {
        juntos += edit->Text();
        // Each block's own digit is dropped, since it is not part of the bar code: four times 11
        // gives the 44 digits.
        codigo += edit->Text().left(11);
    }
    // Until the fourth block is filled the total stays short of 48 and the exit ends here.
    if (juntos.length() != 48)
        return;
    MainTable["CODIGO_BARRA_BOLETO"] = codigo;
    // SaiCodigoContas reads the edit and not the column, so the text must be set before the call.
    // That call also checks the digit of the whole code, which the blocks' digits do not cover.
    pagina.CodigoBarraContas.SetText(codigo);
    SaiCodigoContas(pagina);
}
