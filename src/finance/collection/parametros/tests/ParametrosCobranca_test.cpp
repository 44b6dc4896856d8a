/*
 * Exercises the list of charge agreements, its detail editor and the two login dialogs by
 * simulated mouse and keyboard, checking both the controls and the stored rows. The list's
 * MainTable is handed to the detail on opening, so tests position it first and can read edited
 * values straight from it, before a save. Messages, look-ups and modal forms have to be announced
 * before the action that raises them, and a callback given to ExpectModal runs only then. A row
 * changed by SQL must be read again by the list before the detail can show it. A second fixture
 * signs in as a user who may only look.
 */
#include "finance/collection/parametros/U_Login_Homologacao.h"
#include "finance/collection/parametros/U_Login_ParametrosCobranca.h"
#include "finance/collection/parametros/U_ParametrosCobranca.h"
#include "finance/collection/parametros/U_ParametrosCobrancaDetalhe.h"
#include "frame/dialogs/U_PesquisaGlobal.h"
#include "testing/GridTexts.h"
#include "testing/Screen.h"
#include "testing/Teclado.h"

namespace {

using Detalhe = TF_ParametrosCobrancaDetalhe;
using Login = TF_Login_ParametrosCobranca;

// Banco do Brasil's agreement is being homologated and Bradesco's is homologated; the Itaú account has none.
struct ParametrosCobranca : ScreenTest {
    TF_ParametrosCobranca& lista = Open(F_ParametrosCobranca);

    static Variant Valor(const QString& sql) { return SelectValue(sql); }
    // Reads the lock from the database and not from the screen, so that a check tells whether it
    // was really stored: 1 for locked, 0 for unlocked.
    static int Bloqueio(int empresa)
    {
        return SelectValue("SELECT PARAMETROS_COB_BLOQUEADOS FROM TALVO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = " +
                           QString::number(empresa))
            .AsInteger();
    }
    // Creates the role before granting it, so it can be called once per test; a second call would
    // try to create an existing role.
    void Administrador(const QString& usuario = "ADMIN")
    {
        Sql("CREATE ROLE TALVO_ADMIN");
        Sql("GRANT TALVO_ADMIN TO " + usuario);
    }
    // Only announces the login; the dialog is filled when a later click opens it. The callback
    // then runs after this method has returned, which is why it copies senha instead of referring
    // to it. The user name is not typed because the dialog already proposes one.
    void Entra(const QString& senha)
    {
        user.ExpectModal<Login>([=, this](Login& login) {
            user.Type(login.EDT_PW, senha);
            user.Click(login.B_OK);
        });
    }
    // Only moves the list to the account's row, on which OpenEdit then works. A failed ASSERT here
    // leaves this method, not the test, so the test would go on with whatever row is current.
    void Edita(int conta) { ASSERT_TRUE(lista.MainTable.Locate({{"SEQUENCIAL_CONTA_CORRENTE", conta}})); }
    /// Itaú's account (3) has no agreement yet, and is the one that the user sets up.
    void SemConvenioItau()
    {
        Sql("DELETE FROM TALVO_FIN.PARAMETROS_COBRANCA WHERE SEQUENCIAL_CONTA_CORRENTE = 3");
        Sql("DELETE FROM TALVO_FIN.CONTA_CORRENTE_ESPECIE WHERE SEQUENCIAL_CONTA_CORRENTE = 3");
        Sql("DELETE FROM TALVO_FIN.HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE = 3");
        Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'SM' WHERE SEQUENCIAL_CONTA_CORRENTE = 3");
        // The list still holds the deleted agreement until it is read again.
        lista.MainTable.Reopen();
    }
};

} // namespace

TEST_F(ParametrosCobranca, ListsTheCompanysAgreementsWithTheirHomologation)
{
    user.Screenshot(lista);
    EXPECT_EQ(ColumnTexts(lista.CXG_ContasDeCobranca, "CONTA"), (QStringList{"15230-7", "48871-2", "30562-0"}));
    EXPECT_EQ(ColumnTexts(lista.CXG_ContasDeCobranca, "IS_HOMOLOGADA"), (QStringList{"Não", "Sim", "Não"}));
    EXPECT_EQ(ColumnTexts(lista.CXG_ContasDeCobranca, "PADRAO_CNAB"), (QStringList{"240", "240", "240"}));
    EXPECT_EQ(lista.MainTable["SITUACAO_DESC"].AsString(), "EM HOMOLOGAÇÃO");

    // Every account has rows that allow its boletos, so none may be deleted.
    EXPECT_FALSE(lista.B_Exclui.Enabled());

    // The other company has no agreement, so changing the selector must empty the list without a
    // further click.
    user.Pick(lista.DBLKEmpresa, "( 02) Frigorífico Vale do Jatobá Ltda - Filial MS");
    EXPECT_EQ(lista.MainTable.RecordCount(), 0);
}

TEST_F(ParametrosCobranca, PrintingListsTheAccountsAndThenPreviewsTheBandedGridOnLetterPaper)
{
    user.Click(lista.B_Print);
    // One click prints twice: first the plain listing, then the grid's preview. The test relies on
    // that order to address them as 0 and 1, and the ASSERT guards the indexing.
    ASSERT_EQ(prints.Outputs.size(), 2u);
    EXPECT_CONTAINS(prints.Outputs[0].Text(), "Listagem " + lista.Caption());

    const PrintCapture::Output& grade = prints.Outputs[1];
    EXPECT_TRUE(grade.Previewed);
    EXPECT_TRUE(grade.Maximized);
    ASSERT_GE(grade.Document.PageCount(), 1);
    const PrintCanvas& pagina = grade.Document.Pages[0];
    EXPECT_EQ(pagina.Paper(), PaperSize::Letter());
    // Finds the box of the first text line that equals the given words exactly. When none does, it
    // records the failure and returns an empty box, so the test goes on and the comparisons that
    // follow may fail as well.
    const auto caixa = [&](const QString& texto) {
        for (const PrintMark& marca : pagina.Marks())
            if (const auto* linha = std::get_if<PrintMark::TextLine>(&marca.What); linha && linha->Text == texto)
                return marca.Box;
        ADD_FAILURE() << texto.toStdString();
        return MmRect{};
    };
    // Nothing may be printed beyond side margins of 12.7 mm. Letter paper is 215.9 mm wide, so a
    // mark must end by 203.2 mm; the 0.01 allows for rounding.
    for (const PrintMark& marca : pagina.Marks()) {
        EXPECT_GE(marca.Box.X, 12.7 - 0.01);
        EXPECT_LE(marca.Box.Right(), PaperSize::Letter().Width - 12.7 + 0.01);
    }
    // Each band's heading stands over its columns' captions.
    const MmRect conta = caixa("Conta Corrente"), convenio = caixa("Convênio/Espécie Cobrança"),
                 homologacao = caixa("Homologação");
    // A smaller Y is higher on the page and a smaller X further left. The headings thus stand
    // above their captions, and the three bands follow each other from left to right without
    // overlapping.
    EXPECT_LT(conta.Y, caixa("Banco").Y);
    EXPECT_LE(conta.X, caixa("Banco").X);
    EXPECT_LT(conta.Right(), convenio.X);
    EXPECT_LT(convenio.Right(), homologacao.X);
    EXPECT_LE(homologacao.X, caixa("Padrão CNAB").X);
    EXPECT_CONTAINS(grade.Text(), "15230-7");
    // The CNAB standard stands centred, as in the grid.
    for (const PrintMark& marca : pagina.Marks())
        if (const auto* linha = std::get_if<PrintMark::TextLine>(&marca.What); linha && linha->Text == "240")
            EXPECT_EQ(linha->Style.Align, TextAlign::Center);
}

TEST_F(ParametrosCobranca, ANewAccountIsSavedWithItsCatalogueRowsAndIsBeingHomologated)
{
    SemConvenioItau();
    const QString descricao = "Itaú cobrança registrada da carteira 109, com protesto automático após cinco dias úteis";
    const QString DESCRICAO = descricao.toUpper();
    // Guards the test's own premise: a description of 80 characters or fewer would not show that
    // the wallet and the species hold a long one.
    ASSERT_GT(descricao.size(), 80);
    user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
        user.TypeAndLeave(detalhe.EDT_ContaCorrente, "30562");
        EXPECT_CONTAINS(detalhe.LBL_Banco.Caption(), "Itaú");
        user.OpenTab(detalhe.TBS_Convenio);
        // Longer than the wallets of old held: the wallet and the species take the agreement's whole description.
        user.TypeAndLeave(detalhe.DBEDescricao, descricao);
        user.TypeAndLeave(detalhe.DBECarteiraBoleto, "109");
        user.TypeAndLeave(detalhe.DBECarteiraRemessa, "109");
        user.TypeAndLeave(detalhe.DBEEspecie, "1");
        user.TypeAndLeave(detalhe.DBEContaContabil, "3101");
        user.TypeAndLeave(detalhe.DBEInstrucaoRegistro, "1");
        EXPECT_EQ(detalhe.T_Especie.Caption(), "Duplicata");
        user.OpenTab(detalhe.TBS_Boleto);
        // Answering yes moves the boleto number as well: with a range that begins at 1000 it
        // becomes 999, one below the first number of the range.
        user.Expect("O Início da Faixa dos Boletos foi alterado. Deseja atualizar o Número Boleto?", Answer::Yes);
        user.TypeAndLeave(detalhe.DBEInicioFaixa, "1000");
        user.TypeAndLeave(detalhe.DBEFimFaixa, "99999");
        EXPECT_EQ(detalhe.lblNumeroBoleto.Caption(), "999");
        user.Screenshot(detalhe);
        // The remaining gaps raise a question, not a refusal, and yes saves the row. The
        // expectation gives only the message's first line; the check after the click compares the
        // whole text.
        user.Expect("Alguns campos considerados como essenciais não foram preenchidos.", Answer::Yes);
        user.Click(detalhe.B_Grava);
        EXPECT_EQ(user.Dialogs().back().text,
                  "Alguns campos considerados como essenciais não foram preenchidos.\nDeseja gravar mesmo assim?");
    });
    user.Click(lista.B_Novo);

    ASSERT_TRUE(lista.MainTable.Locate({{"SEQUENCIAL_CONTA_CORRENTE", 3}}));
    EXPECT_EQ(lista.MainTable["SITUACAO_DESC"].AsString(), "EM HOMOLOGAÇÃO");
    EXPECT_EQ(lista.MainTable["CODIGO_BANCO"].AsInteger(), 341);
    // Saving creates the species and the wallet, whose keys are not known beforehand. They are
    // taken from the agreement's row and used to find the catalogue rows, so the checks below also
    // prove that the agreement points at them.
    const Variant especie = lista.MainTable["ID_ESPECIE_COBRANCA"].Value();
    const Variant carteira = lista.MainTable["CODIGO_CARTEIRA"].Value();
    EXPECT_EQ(lista.MainTable["CONVENIO"].AsString(), especie.AsString() + " - " + DESCRICAO);

    const auto e =
        CriaQuery("SELECT * FROM TALVO_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ID", {{"ID", especie}});
    EXPECT_EQ(e["TIPO"].AsString(), "CO");
    EXPECT_EQ(e["COBRANCA_ELETRONICA"].AsInteger(), 1);
    EXPECT_EQ(e["MEIO_PAGAMENTO_SEFAZ"].AsInteger(), 15);
    EXPECT_EQ(e["CODIGO_BANCO"].AsInteger(), 341);
    EXPECT_EQ(e["CODIGO_CARTEIRA"].Value(), carteira);
    EXPECT_EQ(e["SEQUENCIAL_ESPECIE_TITULO"].AsInteger(), 1);
    EXPECT_EQ(e["DESCRICAO"].AsString(), DESCRICAO);
    const auto c = CriaQuery("SELECT * FROM TALVO_FIN.CARTEIRA WHERE CODIGO_CARTEIRA = :C", {{"C", carteira}});
    EXPECT_EQ(c["DESCRICAO"].AsString(), DESCRICAO);
    EXPECT_EQ(c["CARTEIRA_IMPRESSAO"].AsString(), "109");
    EXPECT_EQ(
        SelectValue("SELECT COUNT(*) FROM TALVO_FIN.CARTEIRA_BANCO WHERE CODIGO_BANCO = 341 AND CODIGO_CARTEIRA = "
                    ":C",
                    {{"C", carteira}}),
        1);
    EXPECT_EQ(SelectValue("SELECT CODIGO_EMPRESA FROM TALVO_FIN.CONTA_CORRENTE_ESPECIE WHERE ID_ESPECIE_COBRANCA = :E "
                          "AND SEQUENCIAL_CONTA_CORRENTE = 3",
                          {{"E", especie}}),
              1);

    // The boleto run reads the account's copy of the range.
    const auto conta = CriaQuery("SELECT * FROM TALVO_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = 3");
    EXPECT_EQ(conta["NOSSO_NUMERO_INI"].AsInteger(), 1000);
    EXPECT_EQ(conta["NOSSO_NUMERO_FIM"].AsInteger(), 99999);
    EXPECT_EQ(conta["TIPO_REMESSA"].AsString(), "SM");

    // The agreement agrees with the catalogue rows it made.
    auto& detalhe = OpenEdit(F_ParametrosCobrancaDetalhe, lista.MainTable);
    EXPECT_NO_THROW(detalhe.Pr_ValidaParametroCobrancaOrigem());
}

TEST_F(ParametrosCobranca, TheAccountIsLookedUpByF3)
{
    const Variant conta =
        SelectValue("SELECT SEQUENCIAL_CONTA_CORRENTE FROM TALVO_FIN.CONTA_CORRENTE WHERE NUMERO_CONTA = 30562");
    user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
        ExpectLookup(conta);
        user.Press(detalhe.EDT_ContaCorrente, Qt::Key_F3);
        EXPECT_CONTAINS(detalhe.LBL_Banco.Caption(), "Itaú");
        EXPECT_TRUE(detalhe.B_Novo.Enabled());
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(detalhe);
    });
    user.Click(lista.B_Novo);
}

TEST_F(ParametrosCobranca, RefusesASaveWithoutTheRequiredFieldsOrAnAccount)
{
    SemConvenioItau();
    auto& detalhe = OpenNew(F_ParametrosCobrancaDetalhe, lista.MainTable);
    // The refusals come in order: first the missing header, then an account that is not accepted,
    // then the missing description. Each is expected before the action that raises it.
    user.Expect("Atenção! É obrigatório preencher as informações do cabeçalho para continuar. Por Favor, verifique.");
    user.Click(detalhe.B_Grava);

    user.Expect("Conta não encontrada ou não pertence a esta empresa, ou não está homologada! Por favor, "
                "verifique!");
    // Account 11900 is closed, so it is refused although the number exists, and ContaValida is
    // false.
    user.TypeAndLeave(detalhe.EDT_ContaCorrente, "11900");
    EXPECT_FALSE(detalhe.ContaValida);

    user.TypeAndLeave(detalhe.EDT_ContaCorrente, "30562");
    user.Expect("Por favor, informe a Descrição!");
    user.Click(detalhe.B_Grava);
    // A refused save leads the user to the gap: it turns to the field's tab and puts the focus
    // there.
    EXPECT_TRUE(detalhe.TBS_Convenio.IsCurrent());
    EXPECT_TRUE(detalhe.DBEDescricao.Focused());
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.PARAMETROS_COBRANCA"), 2);
}

// "Yes" on closing saves as the button does: negative days or an empty description are refused, and nothing stored.
TEST_F(ParametrosCobranca, ASaveOnClosingIsRefusedAsTheButtonsSave)
{
    // Each case makes its own change and names the refusal it must meet. The change is a function
    // because it has to run after the detail has been opened, while the table is built before.
    const struct {
        const char* caso;
        std::function<void(Detalhe&)> digita;
        QString recusa;
    } casos[] = {
        // The spin edits stop at 0: a negative count can only come from the row.
        {"negative days", [&](Detalhe&) { lista.MainTable["DIAS_PROTESTO"] = -3; },
         "Não são permitidos valores negativos para Dias de Protesto ou Dias de Devolução, Por Favor, Verifique."},
        {"no description", [&](Detalhe& d) { user.TypeAndLeave(d.DBEDescricao, ""); },
         "Por favor, informe a Descrição!"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Edita(1);
        auto& detalhe = OpenEdit(F_ParametrosCobrancaDetalhe, lista.MainTable);
        caso.digita(detalhe);
        // Two dialogs follow one close: yes to saving, then the refusal, which keeps the form
        // open. The second close is answered with no, so the form goes away and the change with
        // it.
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::Yes);
        user.Expect(caso.recusa);
        user.Close(detalhe);
        EXPECT_TRUE(detalhe.Visible());
        user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
        user.Close(detalhe);
        EXPECT_FALSE(detalhe.Visible());
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM TALVO_FIN.PARAMETROS_COBRANCA WHERE SEQUENCIAL_CONTA_CORRENTE = 1 AND "
                        "(DIAS_PROTESTO < 0 OR DESCRICAO IS NULL)"),
                  0);
    }
}

TEST_F(ParametrosCobranca, AnEmptiedCreditAccountIsStoredAsNone)
{
    Edita(1);
    auto& detalhe = OpenEdit(F_ParametrosCobrancaDetalhe, lista.MainTable);
    user.OpenTab(detalhe.TBS_Retorno);
    user.TypeAndLeave(detalhe.DBEContaCreditoRetorno, "48871");
    EXPECT_EQ(detalhe.T_ContaCredito.Caption(), "Bradesco Cobrança");
    // Leaving the field empty must clear the account found before; the row then holds a null, not
    // 0 and not the earlier key.
    user.TypeAndLeave(detalhe.DBEContaCreditoRetorno, "");
    user.Expect("Alguns campos considerados como essenciais não foram preenchidos.\nDeseja gravar mesmo assim?",
                Answer::Yes);
    user.Click(detalhe.B_Grava);
    EXPECT_TRUE(Valor("SELECT SEQ_CONTA_CREDITO FROM TALVO_FIN.PARAMETROS_COBRANCA WHERE "
                      "SEQUENCIAL_PARAMETRO_COBRANCA = 1")
                    .IsNull());

    Edita(1);
    // The result of OpenEdit is not taken, and detalhe from the first opening is used further.
    // This relies on the same form being opened again.
    OpenEdit(F_ParametrosCobrancaDetalhe, lista.MainTable);
    user.OpenTab(detalhe.TBS_Retorno);
    user.TypeAndLeave(detalhe.DBEContaCreditoRetorno, "48871");
    user.Expect("Alguns campos considerados como essenciais não foram preenchidos.\nDeseja gravar mesmo assim?",
                Answer::Yes);
    user.Click(detalhe.B_Grava);
    EXPECT_EQ(
        Valor("SELECT SEQ_CONTA_CREDITO FROM TALVO_FIN.PARAMETROS_COBRANCA WHERE SEQUENCIAL_PARAMETRO_COBRANCA = 1"),
        2);
}

TEST_F(ParametrosCobranca, AnAgreementMissesAnEssentialFieldByItsBlanksOrByAFlagOfZero)
{
    // Banco do Brasil's agreement with every essential field filled, the flags set.
    Sql("UPDATE TALVO_FIN.PARAMETROS_COBRANCA SET "
        "TIPO_COBRANCA_CARTEIRA = NVL(TIPO_COBRANCA_CARTEIRA, '0'), IMPRIME_BOLETO = NVL(IMPRIME_BOLETO, 1), "
        "DESCRICAO = NVL(DESCRICAO, 'BB'), CARTEIRA_IMPRESSAO = NVL(CARTEIRA_IMPRESSAO, '17'), "
        "CARTEIRA_REMESSA = NVL(CARTEIRA_REMESSA, '17'), DIAS_PROTESTO = NVL(DIAS_PROTESTO, 0), "
        "IDENTIFICACAO_EMPRESA_COBRANCA = NVL(IDENTIFICACAO_EMPRESA_COBRANCA, '1'), "
        "CODIGO_EMPRESA_BANCO = NVL(CODIGO_EMPRESA_BANCO, '1'), ESPECIE_COBRANCA = NVL(ESPECIE_COBRANCA, 1), "
        "CODIGO_EMPENHO = NVL(CODIGO_EMPENHO, 1), PERCENTUAL_MORA_DIARIA = NVL(PERCENTUAL_MORA_DIARIA, 0), "
        "MULTA = NVL(MULTA, 0), CODIGO_INSTRUCAO_COBRANCA = NVL(CODIGO_INSTRUCAO_COBRANCA, 1), "
        "IMPRESSAO_VENCIMENTO_FAT = NVL(IMPRESSAO_VENCIMENTO_FAT, 'O'), ESPECIE_BOLETO = NVL(ESPECIE_BOLETO, "
        "'DM'), ACEITE_COBRANCA = NVL(ACEITE_COBRANCA, 'N'), "
        "NUMERO_DOCUMENTO_BOLETO = NVL(NUMERO_DOCUMENTO_BOLETO, 'T'), LOCAL_PAGAMENTO = NVL(LOCAL_PAGAMENTO, "
        "'QUALQUER BANCO'), CODIGO_CEDENTE = NVL(CODIGO_CEDENTE, '1'), DIGITO_CEDENTE = NVL(DIGITO_CEDENTE, "
        "'1'), NOME_BENEFICIARIO = NVL(NOME_BENEFICIARIO, 'X'), NOSSO_NUMERO_INI = NVL(NOSSO_NUMERO_INI, 1), "
        "NOSSO_NUMERO_FIM = NVL(NOSSO_NUMERO_FIM, 9), OBSERVACAO_BOLETO = NVL(OBSERVACAO_BOLETO, 'OBS'), "
        "TIPO_REMESSA = NVL(TIPO_REMESSA, 'SM'), TIPO_CNPJ_REMESSA = NVL(TIPO_CNPJ_REMESSA, 'E'), "
        "REMESSA_COBRANCA_ELETRONICA = NVL(REMESSA_COBRANCA_ELETRONICA, 'S'), "
        "PREFIXO_REMESSA = NVL(PREFIXO_REMESSA, 'CB'), EXTENSAO_REMESSA = NVL(EXTENSAO_REMESSA, 'REM'), "
        "RETORNO_DATA_BAIXA_TITULO = NVL(RETORNO_DATA_BAIXA_TITULO, 'C'), "
        "RETORNO_COBRANCA_ELETRONICA = NVL(RETORNO_COBRANCA_ELETRONICA, 'S'), IMPRIME_ENDERECO_CEDENTE = 1, "
        "FLAG_MENSAGEM = 1, NOSSO_NUMERO_REGRA_PADRAO = 1, NUMERACAO_REMESSA_ANUAL = 1 "
        "WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    // The rows are tried in order on the same agreement, and volta restores the field afterwards.
    // The first changes nothing and proves that the filled agreement lacks no field. The fourth
    // has no volta, because the fifth overwrites the same flag.
    const struct {
        QString mudanca, volta;
        bool falta;
    } casos[] = {
        {"OBSERVACAO_BOLETO = OBSERVACAO_BOLETO", "", false},
        {"OBSERVACAO_BOLETO = '   '", "OBSERVACAO_BOLETO = 'OBS'", true},
        {"NUMERACAO_REMESSA_ANUAL = 0", "NUMERACAO_REMESSA_ANUAL = 1", true},
        {"IMPRIME_ENDERECO_CEDENTE = 0", "", true},
        {"IMPRIME_ENDERECO_CEDENTE = NULL", "", false}, // only a flag of zero misses the address
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mudanca.toStdString());
        Sql("UPDATE TALVO_FIN.PARAMETROS_COBRANCA SET " + caso.mudanca + " WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
        // The method judges the list's current row, so the changed row is read again and located
        // before the call.
        lista.MainTable.Reopen();
        Edita(1);
        EXPECT_EQ(lista.Fn_ValidaCamposEssenciais(), caso.falta);
        if (!caso.volta.isEmpty())
            Sql("UPDATE TALVO_FIN.PARAMETROS_COBRANCA SET " + caso.volta + " WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    }
}

TEST_F(ParametrosCobranca, TheWebServiceOffersItsOwnLayoutsAndRemittanceTypes)
{
    Edita(1);
    Sql("UPDATE TALVO_FIN.PARAMETROS_COBRANCA SET HOMOLOGADA = 0");
    auto& detalhe = OpenNew(F_ParametrosCobrancaDetalhe, lista.MainTable);
    user.TypeAndLeave(detalhe.EDT_ContaCorrente, "30562");
    EXPECT_FALSE(detalhe.B_Sync.Enabled());
    // BoletoWeb switches the whole remittance side: synchronising becomes possible, the remittance
    // type turns to PM, and the controls for the file's version and generation are locked.
    user.Pick(detalhe.DBCMB_TipoConta, "BoletoWeb");
    EXPECT_TRUE(detalhe.B_Sync.Enabled());
    user.OpenTab(detalhe.TBS_Remessa);
    user.Screenshot(detalhe);
    EXPECT_EQ(lista.MainTable["TIPO_REMESSA"].AsString(), "PM");
    EXPECT_FALSE(detalhe.DBEVersaoArquivo.Enabled());
    EXPECT_FALSE(detalhe.DBEGeraRemessa.Enabled());
    EXPECT_TRUE(detalhe.cxDBLookupComboBoxCodigoProtesto.Visible());

    user.Pick(detalhe.CMB_TipoRemessa, "BoletoWeb Automático");
    EXPECT_EQ(lista.MainTable["TIPO_REMESSA"].AsString(), "PA");

    // Going back undoes the switch: the type returns to SM instead of keeping the PA chosen for
    // the web service.
    user.Pick(detalhe.DBCMB_TipoConta, "Brantova");
    EXPECT_EQ(lista.MainTable["TIPO_REMESSA"].AsString(), "SM");
    EXPECT_TRUE(detalhe.DBEGeraRemessa.Enabled());
    EXPECT_FALSE(detalhe.B_Sync.Enabled());

    // Protest days on a web-service account ask the bank to protest on working days.
    user.Pick(detalhe.DBCMB_TipoConta, "BoletoWeb");
    user.OpenTab(detalhe.TBS_Convenio);
    user.TypeAndLeave(detalhe.CXDBSPE_DiasProtesto, "5");
    EXPECT_EQ(lista.MainTable["CODIGO_PROTESTO"].AsInteger(), 2);
    // The protest code follows the days in both directions: 5 days set it to 2, and 0 days set it
    // back to 0, so no request to protest is left over.
    user.TypeAndLeave(detalhe.CXDBSPE_DiasProtesto, "0");
    EXPECT_EQ(lista.MainTable["CODIGO_PROTESTO"].AsInteger(), 0);
}

TEST_F(ParametrosCobranca, AHomologatedAgreementOpensReadOnly)
{
    Edita(2);
    auto& detalhe = OpenEdit(F_ParametrosCobrancaDetalhe, lista.MainTable);
    user.Screenshot(detalhe);
    EXPECT_EQ(detalhe.T_Situacao.Caption(), "HOMOLOGADA");
    EXPECT_TRUE(detalhe.DBEDescricao.ReadOnly());
    EXPECT_TRUE(detalhe.B_Sair.Enabled());
}

TEST_F(ParametrosCobranca, ARangeThatWouldStartAfterTheAccountsBoletoNumberIsRefused)
{
    Sql("UPDATE TALVO_FIN.PARAMETROS_COBRANCA SET NOSSO_NUMERO_INI = 1, NUMERO_BOLETO = 500 "
        "WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    user.Click(lista.B_Localiza);
    Edita(1);
    auto& detalhe = OpenEdit(F_ParametrosCobrancaDetalhe, lista.MainTable);
    user.OpenTab(detalhe.TBS_Boleto);
    EXPECT_EQ(detalhe.lblNumeroBoleto.Caption(), "500");

    // Answering no keeps the boleto number at 500, and a start of 600 would then lie above it. The
    // second message refuses it, and both fields keep their old values, 1 and 500.
    user.Expect("O Início da Faixa dos Boletos foi alterado. Deseja atualizar o Número Boleto?", Answer::No);
    user.Expect("Nosso Número Início Faixa [600] não pode ser maior que Número Boleto [500]! Por favor, verifique!");
    user.TypeAndLeave(detalhe.DBEInicioFaixa, "600");

    EXPECT_EQ(lista.MainTable["NOSSO_NUMERO_INI"].AsInteger(), 1);
    EXPECT_EQ(lista.MainTable["NUMERO_BOLETO"].AsInteger(), 500);
}

TEST_F(ParametrosCobranca, TheBeneficiarysAddressComesFromTheCompanyIntoTheEmptyFieldsOnly)
{
    Edita(1);
    auto& detalhe = OpenEdit(F_ParametrosCobrancaDetalhe, lista.MainTable);
    user.OpenTab(detalhe.TBS_Boleto);
    // The box may or may not be ticked in the sample row. It is ticked first if needed, so that
    // the next click is sure to untick it, which empties the beneficiary's fields.
    if (!detalhe.DBCHK_ImprimeEndereco.Checked())
        user.Click(detalhe.DBCHK_ImprimeEndereco);
    user.Click(detalhe.DBCHK_ImprimeEndereco);
    EXPECT_TRUE(lista.MainTable["NOME_BENEFICIARIO"].IsNull());
    EXPECT_TRUE(lista.MainTable["CIDADE"].IsNull());

    // One field is filled and one holds only blanks before the box is ticked again: the city must
    // survive and the address must be replaced.
    lista.MainTable["CIDADE"] = "RIO VERDE";
    lista.MainTable["ENDERECO"] = "   "; // blanks are as empty as nothing
    user.Click(detalhe.DBCHK_ImprimeEndereco);
    const auto empresa =
        CriaQuery("SELECT RAZAO_SOCIAL, CGC, ENDERECO FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
    // The 14 digits are cut into groups of 2, 3, 3, 4 and 2 and joined with dots, a slash and a
    // dash, the usual form of a CNPJ.
    const QString cnpj = empresa["CGC"].AsString();
    EXPECT_EQ(lista.MainTable["NOME_BENEFICIARIO"].AsString(),
              empresa["RAZAO_SOCIAL"].AsString() + "CNPJ: " + cnpj.mid(0, 2) + "." + cnpj.mid(2, 3) + "." +
                  cnpj.mid(5, 3) + "/" + cnpj.mid(8, 4) + "-" + cnpj.mid(12, 2));
    EXPECT_EQ(lista.MainTable["ENDERECO"].AsString(), empresa["ENDERECO"].AsString());
    EXPECT_EQ(lista.MainTable["CIDADE"].AsString(), "RIO VERDE");
}

TEST_F(ParametrosCobranca, ABankDefaultFillsAFieldOfBlanksAsAnEmptyOne)
{
    Sql("UPDATE TALVO_FIN.PARAMETROS_COBRANCA SET LOCAL_PAGAMENTO = '   ' WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    user.Click(lista.B_Localiza);
    Edita(1);
    // Opening the detail is enough to fill in the bank's default. Nothing is typed or saved, and
    // the value is read from the list's row, which the detail edits.
    OpenEdit(F_ParametrosCobrancaDetalhe, lista.MainTable);
    EXPECT_EQ(lista.MainTable["LOCAL_PAGAMENTO"].AsString(), "Pagável em qualquer banco até o vencimento");
}

TEST_F(ParametrosCobranca, TheListCanLeaveADetailToBeReadOnly)
{
    Edita(1);
    auto& detalhe = OpenEdit(F_ParametrosCobrancaDetalhe, lista.MainTable);
    const std::initializer_list<const TControl*> controles{&detalhe.DBEDescricao,       &detalhe.CXDBSPE_DiasProtesto,
                                                           &detalhe.DBRDG_TipoCobranca, &detalhe.DBCHK_NaoEmiteBoleto,
                                                           &detalhe.B_ContaContabil,    &detalhe.B_AddParamsLiqCarteira,
                                                           &detalhe.btnDiretorio,       &detalhe.B_P2};
    // The controls must be enabled first, or finding them disabled afterwards would not show that
    // DesabilitaAlteracao did it. The list mixes edits, a check box, a choice group and buttons,
    // so several kinds are covered.
    for (const TControl* control : controles)
        ASSERT_TRUE(control->Enabled());
    TF_ParametrosCobranca::DesabilitaAlteracao(detalhe);

    for (const TControl* control : controles)
        EXPECT_FALSE(control->Enabled());
}

TEST_F(ParametrosCobranca, AnEditedRowMustStillAgreeWithItsCatalogues)
{
    Edita(1);
    auto& detalhe = OpenEdit(F_ParametrosCobrancaDetalhe, lista.MainTable);
    detalhe.Pr_ValidaParametroCobrancaOrigem();

    // Line breaks do not count, and the CIP is reported under the label of the acceptance.
    Sql("UPDATE TALVO_FIN.PARAMETROS_COBRANCA SET OBSERVACAO_BOLETO = 'NÃO RECEBER' || CHR(13) || CHR(10) || 'APÓS'");
    // The observations differ by a carriage return alone: CHR(13) and CHR(10) against CHR(10).
    // Were line breaks compared, the message could name the observation instead of the expected
    // field.
    Sql("UPDATE TALVO_FIN.CONTA_CORRENTE SET OBSERVACAO_BOLETO = 'NÃO RECEBER' || CHR(10) || 'APÓS', "
        "UTILIZA_OBSERVACAO_BOLETO = 1, CIP = '123' WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    // The open detail still works on the old row. It is closed, the list read again and the detail
    // reopened, so that the check sees the changed values.
    user.Close(detalhe);
    user.Click(lista.B_Localiza);
    Edita(1);
    OpenEdit(F_ParametrosCobrancaDetalhe, lista.MainTable);
    user.Expect("O Valor antigo do campo \"Aceite\" dos Parametros de Cobrança está diferente do valor gravado no "
                "Cadastro de Conta Corrente! Favor verificar e corrigir antes de fazer qualquer alteração!");
    EXPECT_THROW(detalhe.Pr_ValidaParametroCobrancaOrigem(), EAbort);
}

TEST_F(ParametrosCobranca, LockingNeedsAnAdministratorsLoginAndRefusesAWrongPassword)
{
    Administrador();
    user.OpenTab(lista.TBS_ParametrosGerais);
    EXPECT_EQ(lista.B_Bloqueio.Caption(), "Gravar e Bloquear");
    user.TypeAndLeave(lista.DBEDiretorioRemessa, "D:\\BANCOS\\REMESSA");

    // The login proposes the connected user and puts the focus on the password. A wrong password
    // keeps the dialog open with the focus back there, so one callback makes both attempts.
    user.ExpectModal<Login>([this](Login& login) {
        EXPECT_EQ(login.EDT_User.Text(), "ADMIN");
        EXPECT_TRUE(login.EDT_PW.Focused());
        EXPECT_EQ(login.B_Cancel.Caption(), "&Cancel");
        EXPECT_EQ(login.Cancel1.Caption(), "&Cancel");
        user.Expect("Senha e usuário não combinam !");
        user.Type(login.EDT_PW, "errada");
        user.Click(login.B_OK);
        EXPECT_TRUE(login.EDT_PW.Focused());
        // The password reaches the database in lower case.
        user.Type(login.EDT_PW, "ADMIN");
        user.Click(login.B_OK);
    });
    user.Click(lista.B_Bloqueio);
    user.Screenshot(lista);

    // Locking also saves: the folder typed beforehand reaches the database with the lock, and the
    // field then turns read-only.
    EXPECT_EQ(Bloqueio(1), 1);
    EXPECT_EQ(Valor("SELECT DIRETORIO_REMESSA FROM TALVO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
              "D:\\BANCOS\\REMESSA");
    EXPECT_EQ(lista.B_Bloqueio.Caption(), "Desbloquear");
    EXPECT_TRUE(lista.DBEDiretorioRemessa.ReadOnly());

    // A user without the role is refused even with the right password.
    Sql("CREATE USER TESOURARIA IDENTIFIED BY tesouraria");
    // This refusal leaves the company locked, and only the administrator's login after it lifts
    // the lock. The same button serves both directions, and both ask for a login.
    user.ExpectModal<Login>([this](Login& login) {
        user.Type(login.EDT_User, "TESOURARIA");
        user.Type(login.EDT_PW, "tesouraria");
        user.Expect("Você não possui permissões para realizar essa operação.");
        user.Click(login.B_OK);
    });
    user.Click(lista.B_Bloqueio);
    EXPECT_EQ(Bloqueio(1), 1);

    Entra("admin");
    user.Click(lista.B_Bloqueio);
    EXPECT_EQ(Bloqueio(1), 0);
    EXPECT_EQ(lista.B_Bloqueio.Caption(), "Gravar e Bloquear");
}

// The role's look-up failing is ignored like a refused login, but the login stands: nothing is told, no one is
// admitted, and the dialog waits.
TEST_F(ParametrosCobranca, ARoleThatCannotBeLookedUpAdmitsNoOneAndKeepsTheDialogOpen)
{
    Administrador();
    user.OpenTab(lista.TBS_ParametrosGerais);
    // Without this view the look-up of the role fails with an error, while the login to the
    // database itself still succeeds.
    Sql("DROP VIEW SYS.SYSAUTH$");
    user.ExpectModal<Login>([this](Login& login) {
        user.Type(login.EDT_PW, "admin");
        user.Click(login.B_OK);
        EXPECT_TRUE(login.Visible());
        EXPECT_TRUE(login.Database_Login.Connected());
        user.Click(login.B_Cancel);
    });
    user.Click(lista.B_Bloqueio);
    EXPECT_EQ(Bloqueio(1), 0);
}

TEST_F(ParametrosCobranca, LocksTheCompanyChosenInTheSelector)
{
    Administrador();
    // The company is chosen before the folder is edited, so the value and the lock belong to
    // company 2. Company 1 is checked as well, to see that neither its folder nor its lock has
    // changed.
    user.Pick(lista.DBLKEmpresa, "( 02) Frigorífico Vale do Jatobá Ltda - Filial MS");
    user.OpenTab(lista.TBS_ParametrosGerais);
    user.TypeAndLeave(lista.DBEDiretorioRetorno, "E:\\FILIAL\\RETORNO");
    Entra("admin");
    user.Click(lista.B_Bloqueio);

    EXPECT_EQ(Bloqueio(2), 1);
    EXPECT_EQ(Valor("SELECT DIRETORIO_RETORNO FROM TALVO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 2"),
              "E:\\FILIAL\\RETORNO");
    EXPECT_EQ(Bloqueio(1), 0);
    EXPECT_EQ(Valor("SELECT DIRETORIO_RETORNO FROM TALVO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
              "C:\\COBRANCA\\RETORNO");
}

TEST_F(ParametrosCobranca, AnUnknownAccountLeavesTheLockAndTheValuesAsTheyWere)
{
    Administrador();
    user.OpenTab(lista.TBS_ParametrosGerais);
    // Two fields are changed, one valid and one naming an unknown account. The login succeeds and
    // the refusal comes after it; then neither the valid folder nor the lock may be stored, so the
    // save is all or nothing.
    user.TypeAndLeave(lista.DBEDiretorioRemessa, "D:\\OUTRA");
    user.TypeAndLeave(lista.DBEContaCorrente, "77777");
    Entra("admin");
    user.Expect("Conta Corrente Inexistente !");
    user.Click(lista.B_Bloqueio);

    EXPECT_EQ(Bloqueio(1), 0);
    EXPECT_EQ(Valor("SELECT DIRETORIO_REMESSA FROM TALVO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
              "C:\\COBRANCA\\REMESSA");
    EXPECT_EQ(lista.B_Bloqueio.Caption(), "Gravar e Bloquear");
}

TEST_F(ParametrosCobranca, TheHomologationLoginAdmitsOnlyTheConnectedUser)
{
    Sql("CREATE USER TESOURARIA IDENTIFIED BY tesouraria");
    // The dialog is held for the whole test and shown twice. The second time only the password is
    // typed, so the name entered in the first round must not linger.
    auto login = F_Login_Homologacao.Scoped();
    user.ExpectModal<TF_Login_Homologacao>([this](TF_Login_Homologacao& form) {
        user.Type(form.EDT_User, "TESOURARIA");
        user.Type(form.EDT_PW, "tesouraria");
        user.Expect("Credenciais incompatíveis. Tente novamente.");
        user.Click(form.B_OK);
    });
    // The callback runs inside this call. A user other than the connected one is refused even with
    // the right password, and the dialog ends with Cancel.
    EXPECT_EQ(login->ShowModal(), ModalResult::Cancel);

    // A wrong password is told in Portuguese, as at the ERP's login, and the dialog stays open for another try.
    user.ExpectModal<TF_Login_Homologacao>([this](TF_Login_Homologacao& form) {
        user.Type(form.EDT_PW, "errada");
        user.Expect("Usuário ou senha inválidos.");
        user.Click(form.B_OK);
        EXPECT_TRUE(form.Visible());
        EXPECT_TRUE(form.EDT_PW.Focused());
        EXPECT_TRUE(form.EDT_PW.Text().isEmpty());
        user.Type(form.EDT_PW, "admin");
        user.Click(form.B_OK);
    });
    EXPECT_EQ(login->ShowModal(), ModalResult::Ok);
}

TEST_F(ParametrosCobranca, EachWalletsLiquidationNeedsItsAccountAndForTheBanksWalletItsCode)
{
    Edita(1);
    auto& detalhe = OpenEdit(F_ParametrosCobrancaDetalhe, lista.MainTable);
    user.OpenTab(detalhe.TBS_Retorno);
    TDBGrid& grade = detalhe.CXG_ParametrosLiquidacao;
    user.Click(detalhe.B_AddParamsLiqCarteira);
    user.TypeInCell(grade, "CODIGO_CARTEIRA", "1");
    user.TypeInCell(grade, "CODIGO_TIPO_BAIXA", "1");
    user.TypeInCell(grade, "CODIGO_HISTORICO_BANCARIO", "1");
    // No active account bears this number.
    user.TypeInCell(grade, "NUMERO_CONTA", "11900");
    EXPECT_EQ(detalhe.Q_Liquidacao_Carteira["DESC_CONTA"].AsString(), "BB Encerrada");
    // An inactive account is shown by its name but not accepted for the liquidation. Post is
    // stopped by EAbort, and the row stays open for correction.
    user.Expect("A Conta Corrente precisa ser informada!");
    EXPECT_THROW(detalhe.Q_Liquidacao_Carteira.Post(), EAbort);

    user.TypeInCell(grade, "NUMERO_CONTA", "15230");
    // Criterion B makes the bank's wallet code compulsory. The account is right by now, so it is
    // this rule that stops the second Post.
    detalhe.Q_Liquidacao_Carteira["CRITERIO_CARTEIRA"] = "B";
    user.Expect("Para critério do tipo \"Carteira Banco\", é necessário informar o campo Carteira Banco. Por favor "
                "verifique.");
    EXPECT_THROW(detalhe.Q_Liquidacao_Carteira.Post(), EAbort);

    user.TypeInCell(grade, "CODIGO_CARTEIRA_BANCO", "17");
    detalhe.Q_Liquidacao_Carteira.Post();
    user.Screenshot(detalhe);
    // The grid takes the account's number, 15230, and the row stores its key, 1.
    EXPECT_EQ(SelectValue("SELECT SEQUENCIAL_CONTA_LIQUIDACAO FROM TALVO_FIN.CONTA_CORRENTE_RETORNO WHERE "
                          "SEQUENCIAL_CONTA_CORRENTE = 1 AND CRITERIO_CARTEIRA = 'B'"),
              1);
}

TEST_F(ParametrosCobranca, PledgedWalletsTakeTheirDaysFromTheGridOrFromTheAccount)
{
    Edita(1);
    auto& detalhe = OpenEdit(F_ParametrosCobrancaDetalhe, lista.MainTable);
    user.OpenTab(detalhe.TBS_Retorno);
    // The single field for days and the grid exclude each other: ticking the box enables the
    // field, while choosing by wallet locks it and enables the grid's add button. The button is
    // therefore checked before that choice and used after it.
    EXPECT_FALSE(detalhe.DBE_DiasCobrancaCaucionada.Enabled());
    user.Check(detalhe.DBCHK_CobrancaCaucionada);
    EXPECT_TRUE(detalhe.DBE_DiasCobrancaCaucionada.Enabled());
    EXPECT_FALSE(detalhe.B_AddParamsCobCaucionada.Enabled());

    user.Pick(detalhe.DBRDG_TipoCaucionada, "Por Carteira");
    EXPECT_FALSE(detalhe.DBE_DiasCobrancaCaucionada.Enabled());
    user.Click(detalhe.B_AddParamsCobCaucionada);
    user.Expect("Carteira não encontrada. Por Favor, Verifique.");
    user.TypeInCell(detalhe.CXG_CobrancaCaucionada, "NUMERO_CARTEIRA", "77");
    user.TypeInCell(detalhe.CXG_CobrancaCaucionada, "NUMERO_CARTEIRA", "2");
    user.TypeInCell(detalhe.CXG_CobrancaCaucionada, "DIAS_CREDITO", "30");
    detalhe.Q_ContaCarteiraCaucionada.Post();
    EXPECT_EQ(SelectValue("SELECT DIAS_CREDITO FROM TALVO_FIN.CONTA_CARTEIRA_CAUCIONADA WHERE NUMERO_CARTEIRA = 2"),
              30);
}

// The add and remove buttons of the wallets' liquidation and of the pledged wallets are reached by Tab; Space adds.
TEST_F(ParametrosCobranca, TheWalletGridsButtonsAreReachedByTheKeyboard)
{
    Edita(1);
    auto& detalhe = OpenEdit(F_ParametrosCobrancaDetalhe, lista.MainTable);
    user.OpenTab(detalhe.TBS_Retorno);
    user.Check(detalhe.DBCHK_CobrancaCaucionada);
    user.Pick(detalhe.DBRDG_TipoCaucionada, "Por Carteira");
    Teclado teclado(user);
    for (TControl* botao : {static_cast<TControl*>(&detalhe.B_RemoveParamsLiqCarteira),
                            static_cast<TControl*>(&detalhe.B_AddParamsCobCaucionada),
                            static_cast<TControl*>(&detalhe.B_RemoveParamsCobCaucionada)})
        teclado.TabAte(*botao);
    // Tab is carried on from the last button until the add button is reached. Space then starts a
    // new row and hands the focus to the grid, so typing can go on there.
    teclado.TabAte(detalhe.B_AddParamsLiqCarteira);
    user.Press(Qt::Key_Space);
    EXPECT_EQ(detalhe.Q_Liquidacao_Carteira.State(), DataSetState::Insert);
    EXPECT_TRUE(detalhe.CXG_ParametrosLiquidacao.Focused());
}

// The file name's variable buttons and the folder button of the remittance are reached by Tab.
TEST_F(ParametrosCobranca, TheRemittancesVariableAndFolderButtonsAreReachedByTheKeyboard)
{
    Edita(1);
    auto& detalhe = OpenEdit(F_ParametrosCobrancaDetalhe, lista.MainTable);
    user.OpenTab(detalhe.TBS_Remessa);
    user.Check(detalhe.DBCHK_IgnorarPrefixo);
    user.Check(detalhe.DBCHK_IgnorarExtensao);
    Teclado teclado(user);
    for (TControl* botao :
         {static_cast<TControl*>(&detalhe.btnVariaveisPrefixo), static_cast<TControl*>(&detalhe.btnVariaveisExtensao),
          static_cast<TControl*>(&detalhe.btnDiretorio)})
        teclado.TabAte(*botao);
}

// "Campos de Substituição" is reached by Tab; Space offers the variables, and the one chosen goes into the observation.
TEST_F(ParametrosCobranca, AnObservationsVariableIsInsertedByTheKeyboard)
{
    Edita(1);
    auto& detalhe = OpenEdit(F_ParametrosCobrancaDetalhe, lista.MainTable);
    user.OpenTab(detalhe.TBS_Boleto);
    user.OpenTab(detalhe.TBS_Observacoes);
    Teclado(user).TabAte(detalhe.b_VariaveisOBS);
    // The look-up is announced before Space opens it, and the variable is chosen from it. The
    // focus ends in the observation, where the text has been inserted.
    ExpectLookup("<dias protesto>");
    user.Press(Qt::Key_Space);
    EXPECT_TRUE(detalhe.DBMObsBoleto.Focused());
    EXPECT_TRUE(detalhe.DBMObsBoleto.Text().contains("<dias protesto>")) << detalhe.DBMObsBoleto.Text().toStdString();
}

// F3 in either account opens its look-up once; a word, Enter and Enter take the account, and the focus is back.
TEST_F(ParametrosCobranca, F3InAnAccountOpensItsLookUpOnceAndEnterTakesIt)
{
    auto& detalhe = OpenNew(F_ParametrosCobrancaDetalhe, lista.MainTable);
    // References to TCustomEdit let one loop drive both edits. palavra is what is searched and
    // numero what the field must show afterwards: the second account is found by its name and
    // shown as 48871.
    const struct {
        TCustomEdit& conta;
        QString palavra, numero;
    } casos[] = {
        {detalhe.EDT_ContaCorrente, "30562", "30562"},
        {detalhe.DBEContaCreditoRetorno, "Bradesco Cobrança", "48871"},
    };
    for (const auto& caso : casos) {
        user.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5&) { user.Type(caso.palavra + "\n\n"); });
        user.Press(caso.conta, Qt::Key_F3);
        EXPECT_TRUE(caso.conta.Focused()) << caso.numero;
        EXPECT_EQ(caso.conta.Text().trimmed(), caso.numero);
    }
    EXPECT_EQ(detalhe.SequencialCC, SelectValue("SELECT SEQUENCIAL_CONTA_CORRENTE FROM TALVO_FIN.CONTA_CORRENTE "
                                                "WHERE NUMERO_CONTA = 30562")
                                        .AsFloat());
    EXPECT_EQ(detalhe.T_ContaCredito.Caption(), "Bradesco Cobrança");
}

TEST_F(ParametrosCobranca, ANumberThatTwoAccountsShareIsChosenInTheLookup)
{
    Sql("INSERT INTO TALVO_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, SEQUENCIAL_AGENCIA, "
        "ID_TIPO_CONTA, NUMERO_CONTA, DIGITO_CONTA, NOME, ATIVA) VALUES (60, 1, 3, 1, 15230, '1', 'Itaú Cobrança', 'S')");
    auto& detalhe = OpenNew(F_ParametrosCobrancaDetalhe, lista.MainTable);
    user.Expect("Existe mais de uma conta com esse número, por favor, use a pesquisa.");
    // Accounts 1 and 60 both carry the number 15230 but belong to different banks. After the
    // message the look-up offers these two, and taking 60 must bring the Itaú one.
    ExpectLookupAmong({1, 60}, 60);
    user.TypeAndLeave(detalhe.EDT_ContaCorrente, "15230");

    EXPECT_EQ(detalhe.SequencialCC, 60);
    EXPECT_CONTAINS(detalhe.LBL_Banco.Caption(), "Itaú");
    // Bank 341 has no days for receiving after the due date.
    EXPECT_FALSE(detalhe.cxDiasVencimento.Visible());
}

TEST_F(ParametrosCobranca, BancoDoBrasilsAgreementShowsItsDaysForReceivingAfterTheDueDate)
{
    Sql("UPDATE TALVO_FIN.PARAMETROS_COBRANCA SET DIAS_RECEB_APOS_VENCIMENTO = 45 WHERE SEQUENCIAL_CONTA_CORRENTE = 1");
    user.Click(lista.B_Localiza);
    Edita(1);
    auto& detalhe = OpenEdit(F_ParametrosCobrancaDetalhe, lista.MainTable);

    EXPECT_TRUE(detalhe.cxDiasVencimento.Visible());
    EXPECT_EQ(detalhe.cxDiasVencimento.Value(), 45);
    user.OpenTab(detalhe.TBS_Convenio);
    // A value above the limit is cut back without a message: 200 becomes 180.
    user.TypeAndLeave(detalhe.cxDiasVencimento, "200");
    EXPECT_EQ(lista.MainTable["DIAS_RECEB_APOS_VENCIMENTO"].AsInteger(), 180);
}

TEST_F(ParametrosCobranca, TheTestDefaultsOfTheHomologationAreSavedAsTheyAreLeftEvenWhenLocked)
{
    // Locks all companies at once. The test defaults must stay editable in spite of it, unlike the
    // remittance folder, which turns read-only under the lock.
    Sql("UPDATE TALVO_FIN.PARAMETROS SET PARAMETROS_COB_BLOQUEADOS = 1");
    user.Click(lista.B_Localiza);
    user.OpenTab(lista.TBS_ParametrosGerais);
    user.OpenTab(lista.TBS_TestesHomologacao);
    user.Expect("Cliente não encontrado ou não existe. Por Favor, Verifique.");
    user.TypeAndLeave(lista.DBEClienteHomolog, "999");
    EXPECT_EQ(lista.DBEClienteHomolog.Text(), "");

    user.TypeAndLeave(lista.DBEClienteHomolog, "104");
    // Leaving each field saves it; no button is pressed between the typing and the query.
    user.TypeAndLeave(lista.DBEQuantidadeHomolog, "3");
    const auto p = CriaQuery("SELECT * FROM TALVO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1");
    EXPECT_EQ(p["CODIGO_CLIENTE_HOMOLOG"].AsInteger(), 104);
    EXPECT_EQ(p["QT_TITULOS_HOMOLOG"].AsInteger(), 3);
    EXPECT_FALSE(lista.T_ClienteHomolog.Caption().isEmpty());
}

TEST_F(ParametrosCobranca, TheFocusIsNeverLostByClosingTheDetailOrTurningItsTabs)
{
    Teclado teclado(user);
    ASSERT_EQ(Teclado::Foco(), &lista.DBLKEmpresa);
    // The callback closes the detail at once by Escape. The focus was on the company selector when
    // Alt+N opened the detail, and it has to be there again.
    user.ExpectModal<Detalhe>([&](Detalhe&) { user.Press(Qt::Key_Escape); });
    teclado.Alt('n');
    EXPECT_EQ(Teclado::Foco(), &lista.DBLKEmpresa);

    // The homologation tab locks the first step's button of an agreement that is not the web service's.
    user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
        user.Focus(detalhe.DBRDG_TipoCobranca);
        // Ctrl+Tab turns the pages one by one until the homologation tab is reached. After each
        // turn the focus must be on a usable control; a null focus ends the callback through the
        // ASSERT, before the next line would call a method on it.
        while (!detalhe.TBS_Homolog.IsCurrent()) {
            user.Press(Qt::Key_Tab, Qt::ControlModifier);
            ASSERT_NE(Teclado::Foco(), nullptr) << Teclado::Descreve(detalhe.PGC_Main.ActivePage());
            EXPECT_TRUE(Teclado::Foco()->Usable()) << Teclado::Descreve(Teclado::Foco());
        }
        EXPECT_EQ(Teclado::Foco(), &detalhe.EDT_SalvarBoletosEm);
        user.Press(Qt::Key_Escape);
    });
    teclado.Alt('a');
    EXPECT_EQ(Teclado::Foco(), &lista.DBLKEmpresa);
}

// "300" meant as an amount would be a fine of 300 %: a percentage is refused beyond 100 % where it is typed.
TEST_F(ParametrosCobranca, AFineOrInterestBeyondAHundredPercentIsRefusedWhereItIsTyped)
{
    Edita(1);
    auto& detalhe = OpenEdit(F_ParametrosCobrancaDetalhe, lista.MainTable);
    // Each case pairs a field with its own message, which repeats the refused value with two
    // decimals and a comma. The tuple keeps a reference, so the loop types in the field itself.
    const std::tuple<TDBNumEdit&, const char*> casos[] = {
        {detalhe.DBEMulta, "Atenção! \"Multa\" é um percentual e não pode passar de 100 % (foi informado 300,00 %)."},
        {detalhe.DBEMora, "Atenção! \"Mora Diária\" é um percentual e não pode passar de 100 % (foi informado "
                          "300,00 %)."}};
    for (const auto& [campo, recusa] : casos) {
        user.Expect(recusa);
        user.TypeAndLeave(campo, "300");
        EXPECT_TRUE(campo.Focused());
        // The focus has not left the field, so the wrong value can be overtyped at once; 2 is
        // within the limit and is accepted without a message.
        user.TypeAndLeave(campo, "2");
        EXPECT_EQ(campo.Value(), 2);
    }
    // The accepted 2 percent have changed the row, so leaving asks; no keeps them out of the
    // database.
    user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
    user.Click(detalhe.B_Sair);
}

namespace {

// The sign-in has to come before the first screen. The list is therefore opened in the test and
// not as a member of the fixture, whose initialiser would run before the constructor's body.
struct ParametrosCobrancaConsulta : ScreenTest {
    ParametrosCobrancaConsulta() { LoginAs("CONSULTA"); }
};

} // namespace

// A user who may only look opens the agreement read-only, as every editor, without being told first that it may not.
TEST_F(ParametrosCobrancaConsulta, AlteraOpensEachAgreementReadOnlyWithoutARefusal)
{
    auto& lista = Open(F_ParametrosCobranca);
    // The loop moves the table's current row, and the button opens the detail of that row, so each
    // agreement is tried in turn.
    for (TDataSet& conta : lista.MainTable) {
        SCOPED_TRACE(conta["SEQUENCIAL_CONTA_CORRENTE"].AsString());
        // Set inside the callback, because its checks would prove nothing if the detail did not
        // open.
        bool aberto = false;
        user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
            aberto = true;
            EXPECT_FALSE(detalhe.B_Grava.Enabled());
            user.Click(detalhe.B_Sair);
        });
        user.Click(lista.B_Altera);
        EXPECT_TRUE(aberto);
    }
}
