#include "purchasing/notas/tests/EditorNaAba.h"

#include "purchasing/notas/detalhe/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

#include "frame/dialogs/U_PesquisaGlobal.h"

#include "testing/GridTexts.h"

namespace {

using Editor = TF_Nota_Entrada_Detalhe_Novo;
using Dialogo = TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

/// Freight note 8610 of carrier 301 relates outgoing notes; load list 8601, which the carrier took, holds its notes
/// 48621 and 48622 and the cancelled 48623. The carrier also sent CT-e 8631, and farmer 403's cattle came with
/// producer invoice 3317 and reception 8661. Purchase note 101 (supplier 401, 48.250,00) relates incoming notes.
const char* const Documentos = R"(
-- Load list 8601, carried by 301, with two outgoing notes to customer 104 and a third one cancelled.
INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO, UF_PLACA, DATA, DATA_SAIDA,
                               SEQUENCIAL_TRANSPORTADORA, TRANSBORDO_CARGA)
VALUES (8601, 1, 'FRI2A26', 'SP', TRUNC(SYSDATE) - 3, TRUNC(SYSDATE) - 3, 301, 0);
INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, ESPECIE, SERIE, SITUACAO, CODIGO_EMPRESA,
                                 SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA, DATA_EMISSAO,
                                 DATA_SAIDA, TOTAL_PRODUTOS, VALOR_TOTAL)
SELECT 8621, 48621, 'NFE', '1', 'F', 1, 8601, 104, 301, TRUNC(SYSDATE) - 3, TRUNC(SYSDATE) - 3, 9266, 9266 FROM DUAL
UNION ALL
SELECT 8622, 48622, 'NFE', '1', 'F', 1, 8601, 104, 301, TRUNC(SYSDATE) - 3, TRUNC(SYSDATE) - 3, 3145, 3145 FROM DUAL
UNION ALL
SELECT 8623, 48623, 'NFE', '1', 'C', 1, 8601, 104, 301, TRUNC(SYSDATE) - 3, TRUNC(SYSDATE) - 3, 1200, 1200 FROM DUAL;

-- An authorised CT-e that the carrier sent.
INSERT INTO TALVO_FIS.CTE (ID_CTE, CODIGO_EMPRESA, NUMERO_DOCUMENTO, SITUACAO, SERIE, ESPECIE, CHAVE_ACESSO,
                          DATA_EMISSAO, VALOR_PRESTACAO_SERVICO_TOTAL, REMETENTE_ID_ENTIDADE)
VALUES (8631, 1, 8631, 'A', '1', 'CTE', '35251226541839000120570010000086311000086312', TRUNC(SYSDATE) - 2, 1480,
        5301);

-- His cattle of purchase order 8651 came with freight paid by the company (reception 8661) and invoice 3317.
INSERT INTO TALVO_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, ID_PECUARISTA, ID_PROPRIEDADE_RURAL, DATA_EMISSAO,
                                        VALOR_TOTAL, TIPO_FRETE)
VALUES (8651, 3, 2, TRUNC(SYSDATE) - 6, 48250, 'C');
INSERT INTO TALVO_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, ID_ENTIDADE, NUMERO_NOTA_FISCAL_PRODUTOR, SERIE,
                                           ESPECIE, DATA_EMISSAO, VALOR_TOTAL)
VALUES (8641, 8651, 5403, 3317, '1', 'NFP', TRUNC(SYSDATE) - 5, 48250);
INSERT INTO TALVO_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, DATA_EMISSAO, VALOR_FRETE)
VALUES (8661, 8651, TRUNC(SYSDATE) - 4, 350);

-- The carrier's freight note relates outgoing notes.
INSERT INTO TALVO_MAT.NOTA_ENTRADA
       (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE,
        ESPECIE, ID_MODELO_DOCUMENTO_EFD, DATA_EMISSAO, DATA_ENTRADA, SITUACAO, ORIGEM, CODIGO_INDICE, TOTAL_PRODUTOS,
        VALOR_TOTAL, SENHA, CONFERIDA, IMPORTADA, TIPO_DOCUMENTOS_RELACIONADOS, RATEIO_MANUAL)
VALUES (8610, 1, 3, 301, 8610, '1', 'NF', 1, TRUNC(SYSDATE) - 2, TRUNC(SYSDATE) - 1, 'A', 'M', 1, 1480, 1480, 8610,
        'N', 0, 'NS', 0);
)";

struct Relacionados : EditorNaAba {
    void SetUp() override
    {
        EditorNaAba::SetUp();
        SqlScript(Documentos);
        ExecSQL("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1");
        // The sample key of note 101 is of another month than the note's dates.
        ExecSQL("UPDATE TALVO_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = NULL, ESPECIE = 'NF', ID_MODELO_DOCUMENTO_EFD = 1"
                " WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    }

    /// Opens the dialog through the tab's add button, runs the script in it and answers what closing asks.
    void Adiciona(Editor& editor, const std::function<void(Dialogo&)>& script)
    {
        user.ExpectModal<Dialogo>(script);
        user.Click(editor.Relacionados.b_addDocumentosRelacionados);
    }

    static QString Gravados(int nota)
    {
        QStringList linhas;
        for (TDataSet& r :
             CriaQuery("SELECT TIPO, NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, SEQUENCIAL_ROMANEIO,"
                       " ID_CTE, ID_NOTA_FISCAL_PRODUTOR, NP_NUMERO_NOTA_FISCAL_PRODUTOR, VALOR_RATEIO"
                       " FROM TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
                       " ORDER BY ID_NOTA_ENTRADA_DOCUMENTOS",
                       {{"N", nota}})) {
            QStringList campos;
            for (const char* campo :
                 {"TIPO", "NOTA_ENTRADA_RELACIONADA", "NOTA_SAIDA_RELACIONADA", "SEQUENCIAL_ROMANEIO", "ID_CTE",
                  "ID_NOTA_FISCAL_PRODUTOR", "NP_NUMERO_NOTA_FISCAL_PRODUTOR", "VALOR_RATEIO"})
                campos << r[campo].AsString();
            linhas << campos.join('/');
        }
        return linhas.join(' ');
    }
};

} // namespace

TEST_F(Relacionados, AWholeLoadListGivesOneRowPerAvailableNoteAndFixesTheType)
{
    NaAba(8610, &TAbasView::tsDocumentosRelacionados, [&](Editor& editor) {
        EXPECT_TRUE(editor.Abas.dbcomboTipo.Enabled());
        Adiciona(editor, [&](Dialogo& dialogo) {
            EXPECT_EQ(dialogo.Caption(), "Detalhes Documentos Relacionados");
            EXPECT_TRUE(dialogo.ts_nota_saida.TabVisible());
            EXPECT_FALSE(dialogo.ts_nota_entrada.TabVisible());
            user.TypeAndLeave(dialogo.edt_romaneio_ns, "8601");
            // Once the load list's notes are related, "Novo" closes the dialog instead of starting another row.
            user.Click(dialogo.B_Novo);
            EXPECT_FALSE(dialogo.Visible());
        });
        // The cancelled note is left out, and the row that named only the load list is gone.
        EXPECT_EQ(Gravados(8610), "S//8621/8601//// S//8622/8601////");
        EXPECT_EQ(ColumnTexts(editor.Relacionados.view_DocRelacionados, "NUMERO_DOCUMENTO"),
                  (QStringList{"48621", "48622"}));
        EXPECT_FALSE(editor.Abas.dbcomboTipo.Enabled());

        // A related outgoing note is only looked at.
        user.ExpectModal<Dialogo>([&](Dialogo& dialogo) {
            EXPECT_TRUE(dialogo.ts_nota_saida.IsCurrent());
            EXPECT_FALSE(dialogo.B_Grava.Enabled());
            EXPECT_FALSE(dialogo.B_Novo.Enabled());
            EXPECT_FALSE(dialogo.edt_romaneio_ns.Enabled());
            EXPECT_FALSE(dialogo.b_numero_nota_ns.Enabled());
            user.Close(dialogo);
        });
        user.Click(editor.Relacionados.B_modificaRef);

        Adiciona(editor, [&](Dialogo& dialogo) {
            user.TypeAndLeave(dialogo.edt_romaneio_ns, "8601");
            user.Expect("Não existem notas disponíveis para o romaneio informado!");
            user.Click(dialogo.B_Grava);
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(dialogo);
        });
        EXPECT_EQ(Gravados(8610), "S//8621/8601//// S//8622/8601////");
    });
}

TEST_F(Relacionados, AnOutgoingNumberThatNamesNoNoteDropsTheNoteChosenBefore)
{
    NaAba(8610, &TAbasView::tsDocumentosRelacionados, [&](Editor& editor) {
        Adiciona(editor, [&](Dialogo& dialogo) {
            ExpectLookup(8621);
            user.Click(dialogo.b_numero_nota_ns);
            EXPECT_EQ(dialogo.MainTable["NUMERO_DOCUMENTO"].AsString(), "48621");
            EXPECT_EQ(dialogo.nota_saida_relacionada.AsInteger(), 8621);

            user.TypeAndLeave(dialogo.edt_numero_nota_ns, "99999");
            EXPECT_TRUE(dialogo.nota_saida_relacionada.IsNull());
            user.Expect("A nota de saída informada não foi localizada. Por favor, verifique os dados!");
            user.Click(dialogo.B_Grava);

            user.TypeAndLeave(dialogo.edt_numero_nota_ns, "48622");
            EXPECT_EQ(dialogo.MainTable["CLIENTE_FORNECEDOR"].AsString(),
                      SelectValue("SELECT RAZAO_SOCIAL FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 104").AsString());
            user.Click(dialogo.B_Grava);
        });
        EXPECT_EQ(Gravados(8610), "S//8622/8601////");

        // A freight note may not relate an outgoing note that another freight note relates; another note may.
        ExecSQL("INSERT INTO TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA,"
                " NOTA_SAIDA_RELACIONADA, TIPO) SELECT 9901, 101, 8621, 'S' FROM DUAL");
        ExecSQL(
            "UPDATE TALVO_MAT.NOTA_ENTRADA SET SEQUENCIAL_CATEGORIA_ENTRADA = 3 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
        Adiciona(editor, [&](Dialogo& dialogo) {
            user.TypeAndLeave(dialogo.edt_numero_nota_ns, "48621");
            user.Expect(
                "Não é permitido referenciar esta nota de saída neste documento de frete pois ela está sendo "
                "referenciada no documento NF-1801-1 do dia " +
                SelectValue("SELECT DATA_ENTRADA FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 101")
                    .AsString() +
                "!");
            user.Click(dialogo.B_Grava);
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(dialogo);
        });
    });
}

TEST_F(Relacionados, AnIncomingNoteIsRelatedOnceNeverToItselfAndSharesStayWithinTheNote)
{
    ExecSQL("UPDATE TALVO_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = 'NE', RATEIO_MANUAL = 1"
            " WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    const QString cnpj402 =
        SelectValue("SELECT CGC FROM TALVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 402").AsString();
    const QString cnpj401 =
        SelectValue("SELECT CGC FROM TALVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 401").AsString();
    NaAba(101, &TAbasView::tsDocumentosRelacionados, [&](Editor& editor) {
        EXPECT_TRUE(editor.Abas.checkRateioManual.Visible());
        Adiciona(editor, [&](Dialogo& dialogo) {
            EXPECT_TRUE(dialogo.DBEditValorRateio.Visible());
            // The whole note is still free.
            EXPECT_EQ(dialogo.MainTable["VALOR_RATEIO"].AsCurrency(), Currency(48250));
            user.TypeAndLeave(dialogo.edt_fornecedor_cliente_ne, cnpj402);
            user.TypeAndLeave(dialogo.edt_numero_nota_ne, "1803");
            EXPECT_EQ(dialogo.MainTable["SERIE"].AsString(), "1");
            EXPECT_EQ(dialogo.nota_entrada_relacionada.AsInteger(), 103);
            user.TypeAndLeave(dialogo.DBEditValorRateio, "48000,00");
            user.Click(dialogo.B_Grava);
        });
        EXPECT_EQ(Gravados(101), "E/103//////48000");

        Adiciona(editor, [&](Dialogo& dialogo) {
            EXPECT_EQ(dialogo.MainTable["VALOR_RATEIO"].AsCurrency(), Currency(250));
            // Already related: the field finds nothing, and the save names why.
            user.TypeAndLeave(dialogo.edt_fornecedor_cliente_ne, cnpj402);
            user.TypeAndLeave(dialogo.edt_numero_nota_ne, "1803");
            user.Expect("Documento já relacionado!");
            user.Click(dialogo.B_Grava);

            user.TypeAndLeave(dialogo.edt_fornecedor_cliente_ne, cnpj401);
            user.TypeAndLeave(dialogo.edt_numero_nota_ne, "1801");
            user.Expect("Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a ela "
                        "mesma!");
            user.Click(dialogo.B_Grava);

            // One cent beyond the note's value.
            user.TypeAndLeave(dialogo.edt_fornecedor_cliente_ne, cnpj402);
            user.TypeAndLeave(dialogo.edt_numero_nota_ne, "1805");
            user.TypeAndLeave(dialogo.DBEditValorRateio, "250,01");
            user.Expect("Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ 48250,01 ultrapassou o "
                        "valor da nota Fiscal R$ 48250! Por Favor Verifique!");
            user.Click(dialogo.B_Grava);
            user.TypeAndLeave(dialogo.DBEditValorRateio, "250,00");
            user.Click(dialogo.B_Grava);
        });
        EXPECT_EQ(Gravados(101), "E/103//////48000 E/105//////250");
    });
}

namespace {

/// An NF-e key with its check digit: `semDigito` holds the first 43 digits.
QString ComDigito(const QString& semDigito)
{
    int soma = 0, peso = 2;
    for (int i = semDigito.size() - 1; i >= 0; --i) {
        soma += semDigito[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int digito = 11 - soma % 11;
    return semDigito + QString::number(digito >= 10 ? 0 : digito);
}

} // namespace

TEST_F(Relacionados, AProducerNFeKeyCarriesTheFarmersCpfPaddedToFourteenDigits)
{
    ExecSQL(
        "UPDATE TALVO_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = 'NP' WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    const QString mes = FormatDateTime("yymm", DataHoraServidor());
    const auto chave = [&](const QString& documento) {
        return ComDigito("35" + mes + documento + "55001000003317112345678");
    };
    NaAba(101, &TAbasView::tsDocumentosRelacionados, [&](Editor& editor) {
        Adiciona(editor, [&](Dialogo& dialogo) {
            EXPECT_TRUE(dialogo.TabNP.IsCurrent());
            EXPECT_EQ(dialogo.MainTable["ESPECIE"].AsString(), "NFP");
            EXPECT_FALSE(dialogo.DBEdit10ChaveAcesso.Enabled());
            user.Pick(dialogo.DBLookupComboBox1, "55 - Nota Fiscal Eletrônica");
            EXPECT_EQ(dialogo.MainTable["ESPECIE"].AsString(), "NFe");
            EXPECT_TRUE(dialogo.DBEdit10ChaveAcesso.Enabled());
            // The producers and their properties are searched on their second column, by the end of it.
            const auto buscaPeloFim = [&](TSpeedButton& botao, const QString& coluna) {
                user.ExpectModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& lookup) {
                    EXPECT_EQ(lookup.CB_Campo.Text() + "/" + lookup.CB_Operador.Text(), coluna + "/Finalizado");
                    user.Click(lookup.B_Cancela);
                });
                user.Click(botao);
            };
            buscaPeloFim(dialogo.SpeedButton3, "Nome");
            EXPECT_TRUE(dialogo.MainTable["CODIGO_ENTIDADE"].IsNull());
            user.TypeAndLeave(dialogo.DBEdit2, "403");
            EXPECT_EQ(dialogo.MainTable["CLIENTE_FORNECEDOR"].AsString(), "Benedito Faria Toledo");
            EXPECT_EQ(dialogo.MainTable["DESC_PROPRIEDADE_RURAL"].AsString(), "SÍTIO SANTA RITA");
            buscaPeloFim(dialogo.SpeedButton12, "Inscrição Produtor");
            EXPECT_EQ(dialogo.MainTable["DESC_PROPRIEDADE_RURAL"].AsString(), "SÍTIO SANTA RITA");
            user.TypeAndLeave(dialogo.DBEdit1, "3317");
            user.TypeAndLeave(dialogo.DBEdit8, "1");

            // Another issuer's key is refused before the key itself is checked.
            user.TypeAndLeave(dialogo.DBEdit10ChaveAcesso, chave("26541839000120"));
            user.Expect("O CNPJ 26541839000120 informado na chave de acesso diverge do CNPJ cadastrado na Propriedade "
                        "rural ou Entidade 05381649215 !");
            user.Click(dialogo.B_Grava);

            user.TypeAndLeave(dialogo.DBEdit10ChaveAcesso, chave("00005381649215"));
            user.Screenshot(dialogo, "TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo_produtor");
            user.Click(dialogo.B_Grava);
        });
        EXPECT_EQ(Gravados(101), "P//////3317/");
        EXPECT_EQ(ValoresDe(editor.Relacionados.q_DocumentosRelacionados, "TIPO"),
                  std::vector<Variant>{"Nota Fiscal Produtor"});
        EXPECT_EQ(SelectValue("SELECT NP_CHAVE_ACESSO || '/' || NP_ID_PROPRIEDADE_RURAL || '/' || NP_ESPECIE"
                              " FROM TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS")
                      .AsString(),
                  chave("00005381649215") + "/2/NFe");
    });
}

TEST_F(Relacionados, ACteOfTheCarrierIsRelatedAndAnImportLeftoverCannotBeChanged)
{
    ExecSQL(
        "UPDATE TALVO_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = 'CT' WHERE SEQUENCIAL_NOTA_ENTRADA = 8610");
    NaAba(8610, &TAbasView::tsDocumentosRelacionados, [&](Editor& editor) {
        TDocumentosRelacionados& aba = editor.Relacionados;
        EXPECT_FALSE(editor.Abas.checkRateioManual.Visible());
        Adiciona(editor, [&](Dialogo& dialogo) {
            EXPECT_TRUE(dialogo.TabCTe.IsCurrent());
            user.Expect("Operação não permitida! CTe não informado!");
            user.Click(dialogo.B_Grava);
            user.TypeAndLeave(dialogo.edtNumeroCTe, "8631");
            EXPECT_EQ(dialogo.MainTable["CHAVE_ACESSO"].AsString(), "35251226541839000120570010000086311000086312");
            user.Click(dialogo.B_Grava);
        });
        EXPECT_EQ(Gravados(8610), "C////8631///");
        EXPECT_EQ(ColumnTexts(aba.view_DocRelacionados, "CLIENTE_FORNECEDOR"),
                  QStringList{"Transportes Rota Fria Ltda"});
        EXPECT_TRUE(aba.view_DocRelacionados["DATA_EMISSAO"].Visible());
        EXPECT_FALSE(aba.view_DocRelacionados["DATA_ENTRADA"].Visible());

        // "Modifica" changes the current document.
        user.ExpectModal<Dialogo>([&](Dialogo& dialogo) {
            EXPECT_EQ(dialogo.MainTable->State(), DataSetState::Edit);
            EXPECT_EQ(dialogo.MainTable["ID_CTE"].AsInteger(), 8631);
            user.Close(dialogo);
        });
        user.Choose(aba.Modifica);

        ExecSQL("INSERT INTO TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA,"
                " TIPO, NP_ESPECIE) VALUES (9902, 8610, 'I', 'NFP')");
        aba.Abre();
        user.PickRow(aba.view_DocRelacionados, {"ID_NOTA_ENTRADA_DOCUMENTOS", 9902});
        EXPECT_EQ(aba.q_DocumentosRelacionados["TIPO"].AsString(), "Inconsistência");
        user.Expect("Operação Não Permitida! Não é possível alterar este registro pois não foi encontrado no sistema "
                    "após a importação!Por favor, exclua e lance-o novamente!");
        user.Click(aba.B_modificaRef);

        user.Expect("Confirma exclusão do registro?", Answer::Yes);
        user.Click(aba.b_delDocumentosRelacionados);
        EXPECT_EQ(Gravados(8610), "C////8631///");
        EXPECT_FALSE(editor.Abas.dbcomboTipo.Enabled());
    });
}

TEST_F(Relacionados, AnImportLeftoverShowsTheDocumentItsXmlNamed)
{
    // As the import leaves them: a producer invoice of the CT-e's paper notes that no reception holds, and an NF-e
    // key that the company's notes do not hold.
    ExecSQL(
        "INSERT INTO TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO,"
        " MODELO, SERIE, NUMERO_DOCUMENTO, DATA_EMISSAO) VALUES (9903, 8610, 'I', 'NFP', '2', '4410', '03/11/2026')");
    ExecSQL("INSERT INTO TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO,"
            " CHAVE_ACESSO) VALUES (9904, 8610, 'I', '35251244068371000180550010000044101000044104')");
    NaAba(8610, &TAbasView::tsDocumentosRelacionados, [&](Editor& editor) {
        TQuery& q = editor.Relacionados.q_DocumentosRelacionados;
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next())
            linhas << QStringList{q["DESCRICAO_FORNECEDOR"].AsString(),
                                  q["ESPECIE"].AsString(),
                                  q["SERIE"].AsString(),
                                  q["NUMERO_DOCUMENTO"].AsString(),
                                  q["DATA_EMISSAO"].AsString(),
                                  q["CHAVE_ACESSO"].AsString()}
                          .join('|');
        EXPECT_EQ(linhas, (QStringList{"NFP não encontrada|NFP|2|4410|03/11/2026|",
                                       "nfe não encontrada|||||35251244068371000180550010000044101000044104"}));
        EXPECT_EQ(ColumnTexts(editor.Relacionados.view_DocRelacionados, "NUMERO_DOCUMENTO"), (QStringList{"4410", ""}));
    });
}

TEST_F(Relacionados, AProducerInvoiceOfACattleReceptionBringsItsFreight)
{
    ExecSQL(
        "UPDATE TALVO_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = 'RG' WHERE SEQUENCIAL_NOTA_ENTRADA = 8610");
    NaAba(8610, &TAbasView::tsDocumentosRelacionados, [&](Editor& editor) {
        Adiciona(editor, [&](Dialogo& dialogo) {
            EXPECT_TRUE(dialogo.TabNFP.IsCurrent());
            // Left empty, the supplier is every supplier.
            user.TypeAndLeave(dialogo.edtforn, "");
            EXPECT_EQ(dialogo.MainTable["DESCRICAO_FORNECEDOR"].AsString(), "<Todos>");
            ExpectLookup(8641);
            user.Click(dialogo.BT_NFP);
            EXPECT_EQ(dialogo.MainTable["DESCRICAO_NOTA"].AsString(),
                      "3317 - " + FormatDateTime("dd/mm/yyyy", DataHoraServidor().DateOnly() - 5));
            EXPECT_EQ(dialogo.MainTable["ID_RECEBIMENTO_GADO"].AsInteger(), 8661);
            EXPECT_EQ(dialogo.MainTable["VALOR_FRETE"].AsCurrency(), Currency(350));
            EXPECT_FALSE(dialogo.b_recebimento.Enabled());
            user.Screenshot(dialogo, "TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo_recebimento");
            user.Click(dialogo.B_Grava);
        });
        EXPECT_EQ(Gravados(8610), "R/////8641//");
        EXPECT_EQ(ValoresDe(editor.Relacionados.q_DocumentosRelacionados, "TIPO"), std::vector<Variant>{"Recebimento"});
    });
}

TEST_F(Relacionados, TheViewStateLocksTheTabsButtons)
{
    NaAba(101, &TAbasView::tsDocumentosRelacionados, [&](Editor& editor) {
        TDocumentosRelacionados& r = editor.Relacionados;
        EXPECT_TRUE(r.b_addDocumentosRelacionados.Enabled());
        editor.ativaDesativaTela(false);
        for (TControl* botao : std::initializer_list<TControl*>{&r.b_addDocumentosRelacionados, &r.B_modificaRef,
                                                                &r.b_delDocumentosRelacionados})
            EXPECT_FALSE(botao->Enabled());
        editor.ativaDesativaTela(true);
        EXPECT_TRUE(r.b_addDocumentosRelacionados.Enabled());
    });
}

TEST_F(Relacionados, AClosedOrCancelledNoteWithoutDocumentsKeepsItsKindAndApportionment)
{
    for (const char* situacao : {"F", "C"}) {
        SCOPED_TRACE(situacao);
        if (!F_Nota_Entrada_Novo)
            Open(F_Nota_Entrada_Novo);
        user.Check(F_Nota_Entrada_Novo->CkbFechadas);
        user.Check(F_Nota_Entrada_Novo->CkbCanceladas);
        ExecSQL(QString("UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = '%1', TIPO_DOCUMENTOS_RELACIONADOS = 'NE'"
                        " WHERE SEQUENCIAL_NOTA_ENTRADA = 8610")
                    .arg(situacao));
        NaAba(8610, &TAbasView::tsDocumentosRelacionados, [&](Editor& editor) {
            EXPECT_TRUE(editor.Relacionados.q_DocumentosRelacionados.IsEmpty());
            EXPECT_FALSE(editor.Abas.dbcomboTipo.Enabled());
            EXPECT_FALSE(editor.Abas.checkRateioManual.Enabled());
            EXPECT_FALSE(editor.Relacionados.b_addDocumentosRelacionados.Enabled());
        });
    }
}

TEST_F(Relacionados, ACategoryWithoutManualTypingKeepsTheTabLockedOnceTheNoteIsOpen)
{
    ExecSQL("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET PERMITIR_DIGITACAO_MANUAL = '0'");
    NaAba(101, &TAbasView::TabSheetItens, [&](Editor& editor) {
        EXPECT_TRUE(editor.Abas.tsDocumentosRelacionados.TabVisible());
        EXPECT_FALSE(editor.Abas.tsDocumentosRelacionados.Enabled());
    });
}

TEST_F(Relacionados, Screens)
{
    NaAba(8610, &TAbasView::tsDocumentosRelacionados, [&](Editor& editor) {
        Adiciona(editor, [&](Dialogo& dialogo) {
            user.TypeAndLeave(dialogo.edt_romaneio_ns, "8601");
            user.Screenshot(dialogo);
            user.Click(dialogo.B_Grava);
        });
        // The documents are listed under these columns alone, the kind of each included in none.
        EXPECT_EQ(TitleTexts(editor.Relacionados.view_DocRelacionados),
                  (QStringList{"Espécie", "Série", "Documento", "Data Entrada", "Cliente/Fornecedor", "Valor Documento",
                               "Romaneio"}));
        user.Screenshot(editor);
    });
}
