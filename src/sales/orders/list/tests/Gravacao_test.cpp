/*
 * Posts the header of a stored order through the order form and checks what the save derives, lets
 * through or refuses; it also covers the reservation of invoice numbers and the query of a
 * customer's registration. A refusal case breaks a rule with SQL, announces the message with
 * user.Expect before the call that shows it, and expects EAbort. The form's methods are called
 * directly, so an order has to be loaded with AbrePedido and put in edit before a field is set.
 * The last fixture starts from the SEFAZ setup and feeds the block that the query files into the
 * same save checks.
 */
#include "sales/invoicing/U_SEFAZ.h"
#include "sales/invoicing/testing/SefazTest.h"
#include "sales/orders/list/U_DigitacaoPedido.h"

#include "testing/Paths.h"
#include "testing/Screen.h"

namespace {

struct Gravacao : ScreenTest {
    TF_DigitacaoPedido& lista = F_DigitacaoPedido.Create();

    /// Edits the stored order, changes it as the case says, and posts it.
    void Grava(int pedido, const std::function<void(TQuery&)>& altera = {})
    {
        lista.AbrePedido(EmpresaAtual(), pedido, Today());
        lista.MainTable.Edit();
        // An empty std::function tests false, and calling it would throw, so Grava(2) with no
        // change posts the row as it was loaded.
        if (altera)
            altera(lista.MainTable);
        // The header checks run inside Post, so a refusal leaves Grava from here as EAbort.
        lista.MainTable.Post();
    }
};

} // namespace

TEST_F(Gravacao, AStoredOrderPassesAndGetsItsFreightTypeFromTheModality)
{
    // Only the modality is set, so the freight type read afterwards is the one the save derived: 4
    // gives "F" and 9 gives "C". The second Grava loads the order again before its change.
    Grava(2, [](TQuery& pedido) { pedido["CODIGO_MODALIDADE_FRETE"] = 4; });
    EXPECT_EQ(lista.MainTable["TIPO_FRETE"].Value(), "F");
    EXPECT_EQ(lista.codigo_agente, 201);
    Grava(2, [](TQuery& pedido) { pedido["CODIGO_MODALIDADE_FRETE"] = 9; });
    EXPECT_EQ(lista.MainTable["TIPO_FRETE"].Value(), "C");
}

TEST_F(Gravacao, TheConditionIsCheckedAgainstTheCustomersSituationEvenWhereTheRowDoesNotShowIt)
{
    // A new order's row has no situation of its customer until it is read again.
    Grava(2, [](TQuery& pedido) { pedido["SEQUENCIAL_SITUACAO_CLIENTE"].Clear(); });
    // A completed Post ends the edit, while a refusal would have thrown and left it open. The
    // field is cleared in the row alone, so the customer's stored situation is still there to be
    // found.
    EXPECT_FALSE(lista.MainTable.Editing());
}

// One way to make the save of order 2 fail, with the message it must give.
struct Recusa {
    // One or more SQL statements parted by "; ". A literal holding that same pair of characters
    // would be cut in two.
    const char* causa;
    // May hold {ontem}, which the test replaces with yesterday's date, as the table cannot know
    // the day of the run.
    const char* mensagem;
    // True clears the delivery date in the edited row, for a rule broken by the edit and not by
    // stored data alone.
    bool semEntrega = false;
};

class RecusaGravacao : public Gravacao, public testing::WithParamInterface<Recusa> {};

TEST_P(RecusaGravacao, RefusesAHeaderThatBreaksARule)
{
    // The SUFRAMA case, for one, gives two statements: first the customer's expired date, then the
    // category's flag.
    for (const QString& comando : QString(GetParam().causa).split("; "))
        Sql(comando);
    // The form exists before the SQL runs, so its parameters are read again; otherwise a case that
    // changes PARAMETROS could be judged by the old values.
    lista.Q_Parametros.Reopen({{"CODIGO_EMPRESA", 1}});
    // Read after the cause and before the save, so that the comparison at the end shows only what
    // the refused post wrote.
    const Variant entrega = BuscaCampo("TALVO_VEN.PEDIDO", "DATA_ENTREGA", "SEQUENCIAL_PEDIDO", 2);
    const QString mensagem = QString(GetParam().mensagem).replace("{ontem}", FormatDateTime("dd/mm/yyyy", Today() - 1));
    user.Expect(mensagem);
    EXPECT_THROW(Grava(2,
                       [](TQuery& pedido) {
                           // GetParam is static, which lets this lambda use it without capturing
                           // the test.
                           if (GetParam().semEntrega)
                               pedido["DATA_ENTREGA"].Clear();
                       }),
                 EAbort);
    // A refused save writes nothing, and leaves the header being edited.
    EXPECT_TRUE(lista.MainTable.Editing());
    EXPECT_EQ(BuscaCampo("TALVO_VEN.PEDIDO", "DATA_ENTREGA", "SEQUENCIAL_PEDIDO", 2), entrega);
}

// The causes are laid over the same order 2, of customer 104 and agent 201. A new one should break
// a single rule, because the test announces just one message.
INSTANTIATE_TEST_SUITE_P(
    CausaEMensagem, RecusaGravacao,
    testing::Values(
        Recusa{"UPDATE TALVO_VEN.PEDIDO SET CODIGO_MODALIDADE_FRETE = 1, COBRAR_FRETE_VENDA = 1",
               "Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! "},
        Recusa{"UPDATE TALVO_FIN.CLIENTE SET CEP = NULL WHERE CODIGO_CLIENTE = 104",
               "Verifique o detalhe do cliente no cadastro de entidade!\nCEP do cliente não informado!"},
        Recusa{"INSERT INTO TALVO_FIN.REGIAO_ESPECIE_COBRANCA (SEQUENCIAL_REGIAO_VENDA, ID_ESPECIE_COBRANCA) "
               "VALUES (1, 2)",
               "Espécie de Cobrança não permitida para esta Região de Venda! "},
        Recusa{"DELETE FROM TALVO_FIN.REGIAO_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 201",
               "Este agente não é permitido para a região do cliente!"},
        Recusa{"DELETE FROM TALVO_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = 104",
               "Esse Cliente não é deste Representante!"},
        Recusa{"INSERT INTO TALVO_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, "
               "TIPO) VALUES (1, 104, SYSDATE, 'B')",
               "Não é possível realizar esta operação com um Cliente Bloqueado!"},
        Recusa{"INSERT INTO TALVO_VEN.OCORRENCIA_TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DATA, SITUACAO) "
               "VALUES (1, SYSDATE, 'B')",
               "Não é possível realizar esta operação com uma Tabela Bloqueada!"},
        Recusa{"DELETE FROM TALVO_FIN.CONDICAO_SITUACAO",
               "Esta Condição de Pagamento não é autorizada para este Cliente!"},
        Recusa{"DELETE FROM TALVO_FIN.ESPECIE_COBRANCA_REPRES WHERE CODIGO_REPRESENTANTE = 201",
               "Essa Espécie Cobrança não é desse Representante ou não permitida para a Condição de Pagamento!"},
        Recusa{"DELETE FROM TALVO_VEN.CATEGORIA_PEDIDO_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 201",
               "Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!"},
        // A category that does not say to which companies it is open is open to none.
        Recusa{"UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET PERMISSAO_EMPRESA = NULL",
               "Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!"},
        // The third party is named as its entity is, whatever its customer row calls it.
        Recusa{"UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET RETORNO_BENEF_TERCEIRO = 1; UPDATE TALVO_FIN.CLIENTE SET "
               "RAZAO_SOCIAL = 'Três Irmãos' WHERE CODIGO_CLIENTE = 104",
               "Não existe almoxarifado cadastrado com o tipo 'Estoque de Terceiro' para o terceiro 104 - Casa de "
               "Carnes Três Irmãos Ltda",
               false},
        Recusa{"UPDATE TALVO_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = 3",
               "É necessário informar a data de entrega!", true},
        Recusa{"UPDATE TALVO_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = (SELECT ID_ENTIDADE FROM TALVO_FIN.CLIENTE "
               "WHERE CODIGO_CLIENTE = 104)",
               "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        Recusa{"UPDATE TALVO_FIN.CLIENTE SET SUFRAMA = '200400019', DATA_VALIDADE_SUFRAMA = TRUNC(SYSDATE) - 1 "
               "WHERE CODIGO_CLIENTE = 104; UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET VALIDA_SUFRAMA = 1",
               "A data de validade SUFRAMA deste cliente venceu dia {ontem}!\r\nAtualize o cadastro do Cliente ou "
               "escolha outra Categoria de Pedido que não valide clientes suframa."}));

TEST_F(Gravacao, ASuframaValidUntilTodayPasses)
{
    // The last valid day: today at midnight still passes, while one day less is refused in the
    // cases above. A comparison that counted the time of day would refuse this one.
    Sql("UPDATE TALVO_FIN.CLIENTE SET SUFRAMA = '200400019', DATA_VALIDADE_SUFRAMA = TRUNC(SYSDATE) "
        "WHERE CODIGO_CLIENTE = 104");
    // The category has to ask for the SUFRAMA check, or the order would pass without its date
    // being looked at.
    Sql("UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET VALIDA_SUFRAMA = 1");
    Grava(2);
}

TEST_F(Gravacao, AReservedInvoiceNumberBelongsToOneOrder)
{
    // Calls the reservation step alone, with no Post: Cancel then drops the row's edit and the
    // reservation record is what remains. A refusal throws past the Cancel, so the next call
    // begins with the row still in edit.
    const auto reserva = [&](int pedido, const char* serie, int numero) {
        lista.AbrePedido(EmpresaAtual(), pedido, Today());
        lista.MainTable.Edit();
        lista.MainTable["SERIE_RESERVADO_NOTA"] = serie;
        lista.MainTable["NUMERO_RESERVADO_NOTA"] = numero;
        lista.geraRegistroNumeroReservado();
        lista.MainTable.Cancel();
    };
    // A plain reservation of the number, without order, does not block it.
    Sql("INSERT INTO TALVO_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL) "
        "VALUES (1, '1', 501, 501)");
    reserva(1, "1", 501);
    // The same order may repeat its own number, and this adds no second record.
    reserva(1, "1", 501);
    // The same number in another series is free, so order 2 now holds "2"/501.
    reserva(2, "2", 501);
    user.Expect("Numeração de Nota Fiscal Reservada não permitida! Numeração Reservada para o Pedido 1! Verifique!");
    // Within the save's transaction, the refusal also brings back the order's own earlier reservation.
    EXPECT_THROW(EmTransacao([&] { reserva(2, "1", 501); }), EAbort);
    // The series as the authority reads it: "001" is "1".
    user.Expect("Numeração de Nota Fiscal Reservada não permitida! Numeração Reservada para o Pedido 1! Verifique!");
    EXPECT_THROW(EmTransacao([&] { reserva(2, "001", 501); }), EAbort);
    // Order 1 keeps "1"/501 and order 2 keeps "2"/501. The plain reservation has no order and is
    // not counted; a lost earlier reservation would give 1, a duplicated one 3.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_MAT.INUTILIZACAO_NFE WHERE SEQUENCIAL_PEDIDO IS NOT NULL"), 2);

    // Number zero gives up the order's reservation.
    reserva(1, "1", 0);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_MAT.INUTILIZACAO_NFE WHERE SEQUENCIAL_PEDIDO = 1"), 0);
}

TEST_F(Gravacao, ANaturalPersonNeedsNoTaxRegistrationCheck)
{
    Sql("UPDATE TALVO_FIN.CLIENTE SET TIPO_PESSOA = 'F' WHERE CODIGO_CLIENTE = 104");
    // "H" lets the order go on. No occurrence is filed, which shows that the register was not
    // asked.
    EXPECT_EQ(lista.ConsultaSituacaoCadastral(104, 1), "H");
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 104"), 0);

    // A register that cannot be reached gives no answer, which is filed and lets the order go on.
    Sql("UPDATE TALVO_FIN.CLIENTE SET TIPO_PESSOA = 'J' WHERE CODIGO_CLIENTE = 104");
    F_SEFAZ->ArquivoConfiguracao = TestPath("ausente/nfeConfig.ini");
    EXPECT_EQ(lista.ConsultaSituacaoCadastral(104, 1), "H");
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 104"), 1);
}

namespace {

struct GravacaoSefaz : SefazTest {
    void Prepara() override
    {
        lista = &F_DigitacaoPedido.Create();
        F_SEFAZ->ArquivoConfiguracao = configuracao;
        // A customer of type 'F' is answered "H" without a query, so the register's answer would
        // not be tested.
        Sql("UPDATE TALVO_FIN.CLIENTE SET TIPO_PESSOA = 'J' WHERE CODIGO_CLIENTE = 104");
    }

    // Null until Prepara creates the form.
    TF_DigitacaoPedido* lista = nullptr;
};

} // namespace

TEST_F(GravacaoSefaz, ACustomerNotEnabledInTheRegisterIsBlockedOnEveryCheck)
{
    EXPECT_EQ(lista->ConsultaSituacaoCadastral(104, 1), "H");
    Inabilita();
    EXPECT_EQ(lista->ConsultaSituacaoCadastral(104, 1), "B");
    EXPECT_EQ(lista->ConsultaSituacaoCadastral(104, 1), "B");
    // Each of the three queries files an occurrence, the "H" as well as the two "B"; only the "B"
    // answers add a block, even to a customer already blocked.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 104 "
                          "AND TIPO_CONSULTA = 'Z' AND HISTORICO = 'Consulta Automática Sefaz'"),
              3);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = 104 "
                          "AND TIPO = 'B' AND TIPO_MOTIVO = 7 AND MOTIVO = 'NEGATIVADO - INATIVO NA SEFAZ'"),
              2);

    // The save checks read the customer's latest block.
    lista->AbrePedido(EmpresaAtual(), 2, Today());
    lista->MainTable.Edit();
    user.Expect("Não é possível realizar esta operação com um Cliente Bloqueado!");
    EXPECT_THROW(lista->MainTable.Post(), EAbort);
}
