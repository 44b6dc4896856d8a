/*
 * Drives the payment-form screen of a payable title through simulated typing, keys and a serial
 * bar-code reader, and checks how boleto and bill codes are checked, cut into pieces and written
 * to the row. The fixture stores title 90 and opens the title list; Altera goes from there to the
 * title's tab, and a speed button on it opens the screen under test. Callbacks and answers are
 * registered first and run when that click brings up the dialogs, so the click comes last. Boleto
 * tests rest on the sample codes, while bill tests build theirs with check-digit helpers that are
 * first compared with fixed codes.
 */
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/tests/Amostra.h"
#include "frame/dialogs/U_ConfiguraPorta.h"
#include "frame/dialogs/U_PesquisaGlobal.h"

#include "platform/core/Format.h"
#include "testing/GridTexts.h"
#include "testing/Screen.h"
#include "testing/Terminal.h"

namespace {

using Tela = TF_Titulo_Pagar_Detalhe_Modalidade;

/// Title 90, 1.000,00 of supplier 402 issued today; bank 341 has a default type that cuts its boletos.
struct CodigoBarra : ScreenTest {
    // The list opens before the constructor's body inserts the title, since members are
    // initialised first. The title is therefore not on it until Altera runs the search.
    TF_Titulo_Pagar& lista = Open(F_Titulo_Pagar);

    CodigoBarra()
    {
        Sql(TituloNoventa);
        // The layout of bank 237 decides which page its rows get. With CNAB 240 the bill tests
        // find the page with the CTB tab; the PAGFOR test overrides this with CNAB 500 before it
        // opens the title.
        Sql("UPDATE TALVO_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 240' WHERE CODIGO_BANCO = 237");
    }

    // Takes title 90 from the list to its detail window and leaves the tab in front whose speed
    // buttons open the screen under test. It presses neither button, because a test must first
    // register what it expects to appear.
    TF_Titulo_Pagar_Detalhe& Altera()
    {
        user.Click(lista.B_Pesquisa);
        user.PickRow(lista.DBGrid1, {"SEQUENCIAL_TITULO_PAGAR", 90});
        auto& detalhe = OpenEdit(F_Titulo_Pagar_Detalhe, lista.MainTable);
        user.OpenTab(detalhe.TabSheet4);
        return detalhe;
    }

    /// A new row of the paying bank with a payment form picked.
    PaginaBanco& Nova(Tela& tela, const char* banco, const char* forma)
    {
        user.TypeAndLeave(tela.DBEdit2, banco);
        // Leaving the bank's edit is what chooses the page, so the page can be asked for only
        // after that.
        PaginaBanco& pagina = *tela.PaginaAtual();
        user.Pick(pagina.Forma, forma);
        return pagina;
    }

    /// A new row of Itaú paying to an account of Itaú.
    PaginaBanco& NovaItau(Tela& tela, const char* forma)
    {
        PaginaBanco& itau = Nova(tela, "341", forma);
        // The payee bank brings its default bar-code type into the row. Without a type there are
        // no pieces to cut a code into, so the tests that cut or check a boleto need this step.
        user.TypeAndLeave(itau.ContaLIQ.Banco, "341");
        return itau;
    }

    // Reads the pieces from the database and not from the screen, so it shows what was really
    // saved. A null piece leaves nothing between its bars, and a second row would follow after a
    // space, so a comparison with one row's text also catches a duplicate.
    QString Pecas()
    {
        return SqlRows("SELECT CODIGO_BANCO || '|' || MOEDA || '|' || DIGITO_CODIGO_BARRA || '|' || FATOR_VENCIMENTO "
                       "|| '|' || VALOR_DOCUMENTO || '|' || CAMPO_LIVRE || '|' || ID_TIPO_CODBAR "
                       "FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_TITULO_PAGAR = 90")
            .join(' ');
    }
};

} // namespace

// The typed line is cut as soon as its edit is left, unlike the bar code, which waits for Enter.
TEST_F(CodigoBarra, AnItauBoletosTypedLineIsCutIntoTheColumnsOfItsBanksType)
{
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        PaginaBanco& itau = Nova(tela, "341", "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS");
        EXPECT_TRUE(itau.LIQ.IsCurrent());
        user.TypeAndLeave(itau.ContaLIQ.Banco, "341");
        EXPECT_EQ(itau.ContaLIQ.lblNome.Caption(), "Itaú");
        EXPECT_EQ(tela.MainTable["ID_TIPO_CODBAR"].AsInteger(), 501); // the bank's default type comes with it
        EXPECT_EQ(itau.lblTipoCodBar.Caption(), "Padrão");

        user.Pick(itau.TipoLayout, "Linha Digitável");
        EXPECT_EQ(itau.lblCodigoBoleto.Caption(), "Linha Digitável");
        user.TypeAndLeave(itau.CodigoBoleto, Linha);
        // The grid lists the pieces in the order of the typed line, with the free field ahead of
        // the general digit 8, whereas Pecas has its own order. The value digits 0000100000 are
        // cents and come out as 1000.
        EXPECT_EQ(ColumnTexts(itau.GradeBoleto, "VALOR_CAMPO").join(' '),
                  "341 9 1091234567800123456789000 8 1234 1000");
        user.Screenshot(tela, "TF_Titulo_Pagar_Detalhe_Modalidade_boleto");
        user.Click(tela.B_Grava);
    });
    // This click opens the screen and runs the callback above to its end, so the row is already
    // saved when Pecas reads it.
    user.Click(detalhe.SpeedButton1);
    EXPECT_EQ(Pecas(), "341|9|8|1234|1000|1091234567800123456789000|501");
}

// The PAGFOR page's layout brings its payee bank's name and bar-code type up to date, as leaving the bank's edit does:
// a bank that reached the row some other way then shows its name and cuts by its default type.
TEST_F(CodigoBarra, BradescoPagforsLayoutRefreshesThePayeeBankAndItsType)
{
    // Must come before the screen opens on bank 237, as it replaces the layout that the fixture
    // set.
    Sql("UPDATE TALVO_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 500' WHERE CODIGO_BANCO = 237");
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        PaginaBanco& pagfor = Nova(tela, "237", "Título de Terceiro (Boleto Bancário)");
        // Compares addresses: the control found by that name must be the very one that the page in
        // front uses, which shows that bank 237 got its PAGFOR page and not another.
        ASSERT_EQ(tela.FindComponent("rg_Linha_Barra"), &pagfor.TipoLayout);
        // Without a payee bank there is only the grid to rebuild.
        tela.MainTable["CODIGO_BANCO_FORNECEDOR"].Clear();
        user.Pick(pagfor.TipoLayout, "Linha Digitável");
        EXPECT_EQ(pagfor.lblCodigoBoleto.Caption(), "Linha Digitável");
        EXPECT_TRUE(tela.MainTable["ID_TIPO_CODBAR"].IsNull());

        // Written straight to the column, so the payee bank's edit is never left and nothing but
        // the next choice of layout can fetch the name and the type.
        tela.MainTable["CODIGO_BANCO_FORNECEDOR"] = 341;
        user.Pick(pagfor.TipoLayout, "Código de Barra");
        EXPECT_EQ(pagfor.lblCodigoBoleto.Caption(), "Código de Barra");
        EXPECT_EQ(pagfor.ContaLIQ.lblNome.Caption(), "Itaú");
        EXPECT_EQ(tela.MainTable["ID_TIPO_CODBAR"].AsInteger(), 501);
        EXPECT_EQ(pagfor.lblTipoCodBar.Caption(), "Padrão");
        EXPECT_FALSE(ColumnTexts(pagfor.GradeBoleto, "DESCRICAO_CAMPO").isEmpty());
        user.Close(tela);
    });
    // Registered before the click but used last: closing a screen whose row was changed asks this
    // question, and No keeps the row out of the database.
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Click(detalhe.SpeedButton1);
}

// Covers the three ways a piece gets its value: Enter on the whole code, a cell of the grid, and
// the edit under the grid. It also shows that a wrong check digit holds the focus, both for the
// bar code and for the typed line.
TEST_F(CodigoBarra, TheBarCodeIsCutOnEnterAndAWrongDigitKeepsTheUserInTheEdit)
{
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        PaginaBanco& itau = NovaItau(tela, "PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ");

        // Leaving the bar code only checks it.
        user.Type(itau.CodigoBoleto, QString(Barra).replace(4, 1, "7"));
        // Index 4 is the general check digit, so 34198... becomes 34197... and all other digits
        // stay right. The message is registered before Tab, since it is leaving the edit that
        // raises it.
        user.Expect("Atenção! Código de Barra Incorreto!\nDígito verificador do Código de Barras não confere!");
        user.Press(Qt::Key_Tab);
        EXPECT_TRUE(itau.CodigoBoleto.Focused());
        user.Type(itau.CodigoBoleto, Barra);
        user.Press(Qt::Key_Tab);
        EXPECT_TRUE(tela.MainTable["CAMPO_LIVRE"].IsNull());

        // Tab moved the focus away after the good code was accepted, so it has to come back for
        // Enter to reach the edit.
        user.Focus(itau.CodigoBoleto);
        user.Press(Qt::Key_Return);
        EXPECT_EQ(tela.MainTable["CAMPO_LIVRE"].AsString(), "1091234567800123456789000");
        EXPECT_EQ(tela.MainTable["VALOR_DOCUMENTO"].AsFloat(), 1000);

        // A value corrected in the grid goes into its column.
        user.TypeInCell(itau.GradeBoleto, {"NOME_CAMPO", "FATOR_VENCIMENTO"}, "VALOR_CAMPO", "4321");
        // So does one typed into the edit under the grid, as soon as the edit is left.
        user.PickRow(itau.GradeBoleto, {"NOME_CAMPO", "CAMPO_LIVRE"});
        EXPECT_EQ(itau.CampoBoleto.Text(), "1091234567800123456789000");
        user.TypeAndLeave(itau.CampoBoleto, "1091234567800123456789001");
        EXPECT_EQ(tela.MainTable["CAMPO_LIVRE"].AsString(), "1091234567800123456789001");
        user.Click(tela.B_Grava);
    });
    user.Click(detalhe.SpeedButton1);
    // Both corrections are saved: the factor 1234 is now 4321 and the free field ends in 1 instead
    // of 0. The general digit remains 8, because changing a piece does not work it out again.
    EXPECT_EQ(Pecas(), "341|9|8|4321|1000|1091234567800123456789001|501");

    // A typed line with a wrong field digit.
    user.ExpectModal<Tela>([&](Tela& tela) {
        // The saved row already has its bank, so its page is in front without typing one.
        PaginaBanco& itau = *tela.PaginaAtual();
        user.Pick(itau.TipoLayout, "Linha Digitável");
        // Index 20 is the digit that closes the second field, 3456780012 followed by 2. Changing
        // it to 3 breaks that field's check alone.
        user.Type(itau.CodigoBoleto, QString(Linha).replace(20, 1, "3"));
        user.Expect("Atenção! Linha Digitável Incorreta!\nDac´s da Linha Digitável não conferem!");
        user.Press(Qt::Key_Tab);
        EXPECT_TRUE(itau.CodigoBoleto.Focused());
        user.Close(tela);
    });
    // Unlike SpeedButton1, which the tests use to enter a new row, this one opens the row saved
    // above.
    user.Click(detalhe.SpeedButton2);
}

// The length is checked against the last position that a piece of the type reaches, and before
// anything is written, so a short code cannot leave the row half filled.
TEST_F(CodigoBarra, ACodeShorterThanItsTypesPiecesChangesNothing)
{
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        PaginaBanco& itau = NovaItau(tela, "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS");
        // Cuts the code from 44 digits to 40, which are the two numbers that the message names.
        user.Type(itau.CodigoBoleto, Barra.left(40));
        user.Expect("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse "
                    "banco!\nExistem campos parametrizados que vão até a posição 44 e o código de barras informado "
                    "possui apenas 40 posições.");
        user.Press(Qt::Key_Return);
        EXPECT_TRUE(tela.MainTable["CAMPO_LIVRE"].IsNull());
        user.Close(tela);
    });
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Click(detalhe.SpeedButton1);
}

namespace {

/// FEBRABAN's check digit of a collection code's digits by modulus 10 (weights 2, 1 from the right, the digits of each
/// product added).
int Modulo10(const QString& digitos)
{
    // Worked on the block 83630000001: from the right, 1 x 2 gives 2, the six zeros give nothing,
    // 3 x 1 gives 3, 6 x 2 = 12 counts as 3, 3 x 1 gives 3 and 8 x 2 = 16 counts as 7. The sum is
    // 18 and the digit 10 - 8 = 2.
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const int produto = digitos[i].digitValue() * peso;
        soma += produto / 10 + produto % 10;
        // Alternates between 2 and 1.
        peso = 3 - peso;
    }
    // The outer remainder turns 10 into 0 when the sum is a multiple of ten, which also makes an
    // empty text give 0.
    return (10 - soma % 10) % 10;
}

/// The same by modulus 11 (weights 2 to 9 from the right; a remainder of 0 or 1 gives 0).
int Modulo11(const QString& digitos)
{
    // Worked on the block 83840000001: 1 x 2 = 2, the six zeros use up weights 3 to 8, then 4 x 9
    // = 36, and the weights start again with 8 x 2 = 16, 3 x 3 = 9 and 8 x 4 = 32. The sum is 95,
    // its remainder 7 and the digit 11 - 7 = 4.
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += digitos[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit.
    return resto <= 1 ? 0 : 11 - resto;
}

/// A bill of 123,45 of company 0001 falling due on that day, whose third character ("6" or "8") chooses the modulus:
/// its bar code and its four blocks, each with its digit.
std::pair<QString, QString> Conta(const QString& inicio, TDateTime vencimento)
{
    const auto digito = inicio.endsWith('6') ? Modulo10 : Modulo11;
    // Builds 43 digits: 3 of the start, 11 of the value in cents, 4 of the company, 8 of the date
    // and 17 that fill the rest. The missing one is the general digit.
    const QString corpo =
        inicio + "00000012345" + "0001" + FormatDateTime("yyyymmdd", vencimento) + "12345678901234567";
    // The general digit is computed over the 43 others and then put in fourth place, so 836
    // followed by 0000... becomes 8363 followed by 0000...
    const QString codigo = corpo.left(3) + QString::number(digito(corpo)) + corpo.mid(3);
    QString blocos;
    // Four blocks of 11 digits, general digit included, get one digit more each, so the result has
    // 48 characters and block n starts at index 12 x (n - 1).
    for (int i = 0; i < 44; i += 11)
        blocos += codigo.mid(i, 11) + QString::number(digito(codigo.mid(i, 11)));
    return {codigo, blocos};
}

} // namespace

// Holds the helper to fixed codes. The next test takes its expected values from Conta, so a
// mistake there could otherwise go unseen.
TEST_F(CodigoBarra, TheBillsOfTheTestAreThoseOfTheBanksManual)
{
    // Bills falling due on 15/01/2027, as the collection layout gives their digits.
    using Par = std::pair<QString, QString>;
    EXPECT_EQ(Conta("836", EncodeDate(2027, 1, 15)),
              Par("83630000001234500012027011512345678901234567", "836300000012234500012021701151234567789012345672"));
    EXPECT_EQ(Conta("838", EncodeDate(2027, 1, 15)),
              Par("83840000001234500012027011512345678901234567", "838400000014234500012021701151234569789012345675"));
}

// The same bill goes in twice, first as a bar code and then as four blocks, and both ways must
// fill the row alike. This runs once for each modulus.
TEST_F(CodigoBarra, ABillsBarCodeGivesItsBlocksDueDateAndValueByEitherModulus)
{
    // The bills fall due two weeks after the title's issue: a due date before the issue would be dropped.
    const TDateTime vencimento =
        Scalar("SELECT DATA_EMISSAO FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 90").AsDateTime() + 14;
    struct Caso {
        QString codigo;
        QString blocos;
    };
    std::vector<Caso> casos;
    // Character 3 "6": digits by modulus 10; "8": by modulus 11.
    for (const char* inicio : {"836", "838"}) {
        const auto [codigo, blocos] = Conta(inicio, vencimento);
        casos.push_back({codigo, blocos});
    }
    auto& detalhe = Altera();
    for (const Caso& caso : casos) {
        user.ExpectModal<Tela>([&](Tela& tela) {
            // The form's text ends in a tab, which belongs to the string that is picked.
            PaginaBanco& bradesco = Nova(tela, "237", "Pagamento de Contas e Tributos com Código de Barras\t");
            EXPECT_TRUE(bradesco.CTB.IsCurrent());
            EXPECT_TRUE(bradesco.Bloco1.ReadOnly());
            user.TypeAndLeave(bradesco.CodigoBarraContas, caso.codigo);
            TQuery& linha = tela.MainTable;
            EXPECT_EQ(linha["LINHA_DIGITAVEL_BOLETO"].AsString(), caso.blocos);
            // The second block with its digit, characters 12 to 23 of the 48.
            EXPECT_EQ(linha["LINHA_DIGITAVEL_BLOCO2"].AsString(), QString(caso.blocos).mid(12, 12));
            EXPECT_EQ(linha["DATA_VENCIMENTO_BOLETO"].AsDateTime(), vencimento);
            EXPECT_EQ(linha["VALOR"].AsFloat(), 123.45);
            EXPECT_TRUE(bradesco.VencimentoContas.ReadOnly());

            // The same bill typed block by block gives the same row.
            user.Pick(bradesco.TipoLayoutContas, "Linha Digitável");
            EXPECT_FALSE(bradesco.Bloco1.ReadOnly());
            // What the bar code wrote is cleared, so that the checks after the blocks cannot pass
            // on values left over from it.
            linha["CODIGO_BARRA_BOLETO"].Clear();
            linha["LINHA_DIGITAVEL_BOLETO"].Clear();
            linha["VALOR"] = 0;
            // The order matters: a later block is refused while block 1 is empty.
            for (int i = 0; i < 4; ++i)
                user.TypeAndLeave(*bradesco.Blocos()[i], QString(caso.blocos).mid(12 * i, 12));
            EXPECT_EQ(linha["CODIGO_BARRA_BOLETO"].AsString(), caso.codigo);
            EXPECT_EQ(linha["LINHA_DIGITAVEL_BOLETO"].AsString(), caso.blocos);
            EXPECT_EQ(linha["VALOR"].AsFloat(), 123.45);
            user.Close(tela);
        });
        // Answering No discards the row, so the second case starts on a title that still has none.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Click(detalhe.SpeedButton1);
    }
}

// Both entries of a bill are refused here, the whole code and its blocks. After each refusal the
// edit keeps the focus, so it has to be emptied or corrected before the test can go on.
TEST_F(CodigoBarra, AWrongDigitOfABillWritesNothing)
{
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        PaginaBanco& bradesco = Nova(tela, "237", "Pagamento de Contas e Tributos com Código de Barras\t");
        user.Expect("Atenção! Dígito Verificador não confere!");
        // The general digit is 4 where modulus 10 gives 3; the other digits are those of a good
        // bill.
        user.TypeAndLeave(bradesco.CodigoBarraContas, "83640000001234500012027011512345678901234567");
        EXPECT_TRUE(bradesco.CodigoBarraContas.Focused());
        EXPECT_TRUE(tela.MainTable["LINHA_DIGITAVEL_BOLETO"].IsNull());
        user.Click(bradesco.LimpaCodigoContas);
        EXPECT_TRUE(tela.MainTable["CODIGO_BARRA_BOLETO"].IsNull());

        // A block typed before the first, one with a wrong digit, one too short.
        user.Pick(bradesco.TipoLayoutContas, "Linha Digitável");
        user.Expect("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.");
        user.TypeAndLeave(bradesco.Bloco2, "234500012021");
        EXPECT_TRUE(bradesco.Bloco2.Focused());
        // Emptied so that leaving it for block 1 does not bring the same message again.
        user.Type(bradesco.Bloco2, "");
        user.Expect("Atenção! Dígito Verificardo não confere!");
        // Ends in 3, while the digit of 83630000001 is 2.
        user.TypeAndLeave(bradesco.Bloco1, "836300000013");
        EXPECT_TRUE(bradesco.Bloco1.Focused());
        user.Expect("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.");
        // Eleven characters, the block without its digit, so the length is refused.
        user.TypeAndLeave(bradesco.Bloco1, "83630000001");
        EXPECT_TRUE(tela.MainTable["CODIGO_BARRA_BOLETO"].IsNull());
        // An empty block can be left, which lets the screen close with no further message.
        user.Type(bradesco.Bloco1, "");
        user.Close(tela);
    });
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Click(detalhe.SpeedButton1);
}

// Codes arrive through a simulated serial port, and the row's bank and payment form decide which
// edit receives them.
TEST_F(CodigoBarra, ACodeReadLandsWithoutItsBlanksInTheFieldOfTheRowsBankAndForm)
{
    // Must exist before the settings are stored, since they name its port, and must outlive the
    // screen that is connected to it.
    Terminal leitor;
    // The screen connects while it opens, so the settings have to be stored by then. They are
    // found by station, whose name is stored in capitals.
    ExecSQL("INSERT INTO TALVO_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, PORTA_LEITOR, BITS_SEGUNDOS_LEITOR, "
            "BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR) "
            "VALUES (1, :ESTACAO, :PORTA, 14400, 7, 1.5, 'Marca', 'Nenhum')",
            {{"ESTACAO", NomeEstacao().toUpper()}, {"PORTA", leitor.Port()}});
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        EXPECT_TRUE(tela.ComPortLeitor.Connected());
        EXPECT_EQ(tela.ComPortLeitor.BaudRate, 14400);
        EXPECT_EQ(tela.ComPortLeitor.DataBits, 7);
        EXPECT_EQ(tela.ComPortLeitor.StopBits, 1.5);
        EXPECT_EQ(tela.ComPortLeitor.ParityBits, TComPort::Parity::Mark);
        EXPECT_EQ(tela.Pagina(341).lblLeitorBoleto.Caption(), "Leitor CodBar ativado");

        // Before a bank is chosen a code has nowhere to go.
        user.Expect("Atenção!\nInforme o Banco da Modalidade para Ler o Codbar!");
        leitor.Send(Barra.toLatin1() + "\r\n");
        // The code arrives over the port in its own time, so the test waits for the effect instead
        // of checking right after sending.
        EXPECT_TRUE(Aguarda([&] { return !user.Dialogs().empty(); }));

        PaginaBanco& itau = Nova(tela, "341", "PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ");
        // The three blanks before the line end must not reach the edit, which is compared with the
        // bare code below.
        leitor.Send(Barra.toLatin1() + "   \r\n");
        ASSERT_TRUE(Aguarda([&] { return !itau.CodigoBoleto.Text().isEmpty(); }));
        EXPECT_EQ(itau.CodigoBoleto.Text(), Barra);

        // A bill goes to the bills' own field.
        PaginaBanco& bradesco = Nova(tela, "237", "Pagamento de Contas e Tributos com Código de Barras\t");
        leitor.Send("83630000001234500012027011512345678901234567\r\n");
        ASSERT_TRUE(Aguarda([&] { return !tela.MainTable["CODIGO_BARRA_BOLETO"].IsNull(); }));
        EXPECT_EQ(bradesco.CodigoBarraContas.Text(), "83630000001234500012027011512345678901234567");
        user.Close(tela);
    });
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Click(detalhe.SpeedButton1);
}

// Opens the screen twice, without stored settings and then with incomplete ones, and ends by
// taking the reader away while the screen is open.
TEST_F(CodigoBarra, TheReaderStartsFromItsOwnSettingsAndDropsWhatFramesACode)
{
    // Without stored settings the set-up dialog offers the reader's own port and its hardware handshake.
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        EXPECT_FALSE(tela.ComPortLeitor.Connected());
        user.ExpectModal<TF_ConfiguraPorta>([&](TF_ConfiguraPorta& porta) {
            EXPECT_EQ(porta.E_Porta.Text(), "COM2");
            EXPECT_EQ(porta.C_Velocidade.Text(), "9600");
            EXPECT_EQ(porta.C_Fluxo.Text(), "Hardware");
            // Cancelling connects nothing and leaves the row untouched, so closing the screen asks
            // no question.
            user.Click(porta.B_Cancela);
        });
        user.Click(tela.B_Leitor);
        user.Close(tela);
    });
    user.Click(detalhe.SpeedButton1);

    // A flow control that is none of the three texts keeps the handshake; the reader's start and end
    // characters do not reach the field.
    Terminal leitor;
    // Speed, data bits, stop bits and parity are left out, so the connection has to work with the
    // reader's own values for them.
    ExecSQL("INSERT INTO TALVO_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, PORTA_LEITOR, CONTROLE_FLUXO_LEITOR) "
            "VALUES (1, :ESTACAO, :PORTA, 'Xon')",
            {{"ESTACAO", NomeEstacao().toUpper()}, {"PORTA", leitor.Port()}});
    user.ExpectModal<Tela>([&](Tela& tela) {
        ASSERT_TRUE(tela.ComPortLeitor.Connected());
        EXPECT_EQ(tela.ComPortLeitor.Flow, TComPort::FlowControl::Hardware);
        EXPECT_FALSE(tela.ComPortLeitor.Dtr);
        PaginaBanco& itau = Nova(tela, "341", "PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ");
        leitor.Send("\x02" + Barra.toLatin1() + "\x03\r\n");
        ASSERT_TRUE(Aguarda([&] { return !itau.CodigoBoleto.Text().isEmpty(); }));
        EXPECT_EQ(itau.CodigoBoleto.Text(), Barra);

        // A reader that goes away is shown as gone beside every bar-code field.
        EXPECT_EQ(itau.lblLeitorBoleto.Caption(), "Leitor CodBar ativado");
        leitor.Hangup();
        EXPECT_TRUE(Aguarda([&] { return itau.lblLeitorBoleto.Caption() == "Leitor CodBar desativado"; }));
        EXPECT_FALSE(tela.ComPortLeitor.Connected());
        // Looks at a page that is not in front: the loss of the reader must reach the labels of
        // the other banks too.
        EXPECT_EQ(tela.Pagina(756).lblLeitorContas.Caption(), "Leitor CodBar desativado");
        user.Close(tela);
    });
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Click(detalhe.SpeedButton1);
}

// A failed connection is reported once as the screen opens, and the bank and its page still work
// by hand.
TEST_F(CodigoBarra, APortThatCannotBeOpenedLeavesTheScreenToTyping)
{
    ExecSQL("INSERT INTO TALVO_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, PORTA_LEITOR) "
            "VALUES (1, :ESTACAO, '/dev/nao-existe')",
            {{"ESTACAO", NomeEstacao().toUpper()}});
    auto& detalhe = Altera();
    // Registered ahead of the screen's callback, because the message comes up while the screen is
    // still opening.
    user.Expect("Problemas ao abrir conexão com o leitor de CodBar!\nVerifique as suas configurações no cadastro de "
                "parâmetros ou no botão \"Leitor\" desta Tela!");
    user.ExpectModal<Tela>([&](Tela& tela) {
        EXPECT_FALSE(tela.ComPortLeitor.Connected());
        EXPECT_EQ(tela.Pagina(341).lblLeitorBoleto.Caption(), "Leitor CodBar desativado");
        user.TypeAndLeave(tela.DBEdit2, "341");
        EXPECT_TRUE(tela.Pagina(341).Tab.TabVisible());
        user.Close(tela);
    });
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Click(detalhe.SpeedButton1);
}

// The 47 digits lose the field digits at places 10, 21 and 32, which leaves 44. They are also
// reordered: 3419 stays first, then come the general digit 8, the factor 1234 and the value
// 0000100000, and the free field 10912, 3456780012, 3456789000 is joined at the end.
TEST(LinhaDigitavelParaCodigoBarras, TakesThePiecesAndDropsTheFieldDigits)
{
    EXPECT_EQ(LinhaDigitavelParaCodigoBarras(Linha), Barra);
}

TEST(DecodificaCodBarFEBRABAN, ReadsTheBlocksValueAndDueDate)
{
    // The second argument is the issue date against which the due date is judged. The code holds
    // 00000012345 cents, then 0001, then 20270115, which is read as a date because it is not
    // before the issue.
    const TCodBarFEBRABAN codbar =
        DecodificaCodBarFEBRABAN("83630000001234500012027011512345678901234567", EncodeDate(2026, 12, 1));
    EXPECT_EQ(codbar.linhaDigitavelBloco1, "836300000012");
    EXPECT_EQ(codbar.linhaDigitavelBloco4, "789012345672");
    EXPECT_EQ(codbar.Valor, 123.45);
    EXPECT_EQ(codbar.DataVencimento, EncodeDate(2027, 1, 15));
    // Issued after the date that the free field begins with, the bill names no due date.
    EXPECT_TRUE(DecodificaCodBarFEBRABAN("83630000001234500012027011512345678901234567", EncodeDate(2027, 2, 1))
                    .DataVencimento.IsEmpty());
}

TEST_F(CodigoBarra, F3OnTheBarCodeTypeOpensItsLookUpOnceAndEnterTakesTheType)
{
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        PaginaBanco& itau = NovaItau(tela, "PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ");
        // The look-up opens once; before, the key went on and each choice opened it again.
        int abertas = 0;
        user.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& pesquisa) {
            ++abertas;
            EXPECT_EQ(ColumnTexts(pesquisa.DBGrid1, "Descrição"), QStringList{"Padrão"});
            user.Press(Qt::Key_Return);
            user.Press(Qt::Key_Return);
        });
        user.Press(itau.TipoCodBar, Qt::Key_F3);
        // Counted after the key press has returned, so an opening set off by the Enter that takes
        // the type would be included.
        EXPECT_EQ(abertas, 1);
        // Leaving the payee bank had already set type 501, and choosing it in the look-up must
        // keep it.
        EXPECT_EQ(tela.MainTable["ID_TIPO_CODBAR"].AsInteger(), 501);
        EXPECT_EQ(itau.lblTipoCodBar.Caption(), "Padrão");
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(tela);
    });
    user.Click(detalhe.SpeedButton1);
}

// The same two keys serve the boleto page and the bills page, and each acts on the fields of the
// page in front.
TEST_F(CodigoBarra, F5ClearsTheCodeAndF6TheTypedLineOfThePageInFront)
{
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        PaginaBanco& itau = NovaItau(tela, "PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ");
        // Mid-typing: the key clears the edit without running its check.
        user.Type(itau.CodigoBoleto, QString(Barra).replace(4, 1, "7"));
        // The general digit is wrong at this point, so if the key moved the focus away, the check
        // would raise a message that the test does not expect.
        user.Press(Qt::Key_F5);
        EXPECT_TRUE(itau.CodigoBoleto.Text().isEmpty());
        EXPECT_TRUE(itau.CodigoBoleto.Focused());
        user.Close(tela);
    });
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Click(detalhe.SpeedButton1);

    user.ExpectModal<Tela>([&](Tela& tela) {
        PaginaBanco& bradesco = Nova(tela, "237", "Pagamento de Contas e Tributos com Código de Barras\t");
        user.TypeAndLeave(bradesco.CodigoBarraContas, "83630000001234500012027011512345678901234567");
        TQuery& linha = tela.MainTable;
        EXPECT_FALSE(linha["LINHA_DIGITAVEL_BLOCO1"].IsNull());
        user.Press(Qt::Key_F6);
        for (const char* coluna : {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO4", "LINHA_DIGITAVEL_BOLETO"})
            EXPECT_TRUE(linha[coluna].IsNull()) << coluna;
        // F6 empties the blocks and the joined line but leaves the bar code, which F5 then clears
        // by itself.
        EXPECT_FALSE(linha["CODIGO_BARRA_BOLETO"].IsNull());
        user.Press(Qt::Key_F5);
        EXPECT_TRUE(linha["CODIGO_BARRA_BOLETO"].IsNull());
        EXPECT_TRUE(bradesco.CodigoBarraContas.Focused());
        EXPECT_EQ(bradesco.LimpaLinhaContas.ShownHint(), "Limpa a linha digitável (F6)");
        user.Close(tela);
    });
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Click(detalhe.SpeedButton1);
}

// On the page of bank 756 the key does nothing, while the button beside the type still opens the
// look-up.
TEST_F(CodigoBarra, F3OpensTheTypeLookUpOnEveryPageButSicoobs)
{
    auto& detalhe = Altera();
    user.ExpectModal<Tela>([&](Tela& tela) {
        user.TypeAndLeave(tela.DBEdit2, "756");
        PaginaBanco& sicoob = tela.Pagina(756);
        // This page offers its payment forms in a control of its own, FormaLista, so the helper
        // Nova, which picks from Forma, is not used.
        user.Pick(sicoob.FormaLista, "Pagamento de Títulos de Outros Bancos");
        user.TypeAndLeave(sicoob.ContaLIQ.Banco, "341");
        // Any look-up would be a dialog that the test does not expect.
        user.Press(sicoob.TipoCodBar, Qt::Key_F3);
        int abertas = 0;
        user.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& pesquisa) {
            ++abertas;
            user.Close(pesquisa);
        });
        user.Click(sicoob.psqTipoCodBar);
        EXPECT_EQ(abertas, 1);
        user.Close(tela);
    });
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Click(detalhe.SpeedButton1);
}
