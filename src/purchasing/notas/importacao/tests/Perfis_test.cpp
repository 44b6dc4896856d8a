// One small document imported through each of the three generations of the import screen, and every column that the
#include "purchasing/notas/importacao/tests/Amostras.h"
// saves wrote compared: the notes may differ only where the screens' own rules make them differ.
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "frame/rotinas/Rotinas.h"
#include "testing/Screen.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace {

/// A valid access key for the document of that number.
QString Chave(const QString& inicio, int numero)
{
    const QString base =
        inicio + QString::number(numero).rightJustified(9, '0') + "1" + QString::number(numero).rightJustified(8, '0');
    return base + QString::number(DigitoModulo(base, 11));
}

/// The medical supplier's interstate sale of three spacers in two lines, with freight, discount and IPI, whose total
/// the discount brings back to the goods' value, as each NF-e layout writes it.
QString NFe(const QString& versao, int numero)
{
    const QString emissao = versao == "2.00" ? "<dEmi>2025-12-20</dEmi>" : "<dhEmi>2025-12-20T10:00:00-03:00</dhEmi>";
    const auto item = [](int n, int qtde, const QString& frete, const QString& desconto, const QString& baseIcms,
                         const QString& icms, const QString& ipi) {
        const QString valor = QString::number(qtde * 100) + ".00";
        return QString("<det nItem=\"%1\"><prod><cProd>880945</cProd><cEAN/><xProd>Espaçador de acrílico</xProd>"
                       "<NCM>30063000</NCM><CFOP>6102</CFOP><uCom>UN</uCom><qCom>%2.0000</qCom>"
                       "<vUnCom>100.00</vUnCom><vProd>%3</vProd><cEANTrib/><uTrib>UN</uTrib><qTrib>%2.0000</qTrib>"
                       "<vUnTrib>100.00</vUnTrib><vFrete>%4</vFrete><vDesc>%5</vDesc><indTot>1</indTot></prod>"
                       "<imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>%6</vBC>"
                       "<pICMS>12.00</pICMS><vICMS>%7</vICMS></ICMS00></ICMS><IPI><cEnq>999</cEnq><IPITrib>"
                       "<CST>50</CST><vBC>%3</vBC><pIPI>5.00</pIPI><vIPI>%8</vIPI></IPITrib></IPI><PIS><PISNT>"
                       "<CST>07</CST></PISNT></PIS><COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS></imposto>"
                       "</det>")
            .arg(n)
            .arg(qtde)
            .arg(valor, frete, desconto, baseIcms, icms, ipi);
    };
    return Autorizada(
        QString("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"%1\"><NFe><infNFe versao=\"%1\" "
                "Id=\"NFe%2\"><ide><cUF>26</cUF><natOp>VENDA</natOp><mod>55</mod><serie>1</serie><nNF>%3</nNF>")
            .arg(versao, Chave("2625127533584900011555001", numero))
            .arg(numero) +
        emissao + "</ide><emit><CNPJ>75335849000115</CNPJ></emit><dest><CNPJ>48217365000107</CNPJ></dest>" +
        item(1, 1, "10.00", "15.00", "95.00", "11.40", "5.00") +
        item(2, 2, "20.00", "30.00", "190.00", "22.80", "10.00") +
        "<total><ICMSTot><vBC>285.00</vBC><vICMS>34.20</vICMS><vST>0.00</vST><vProd>300.00</vProd>"
        "<vFrete>30.00</vFrete><vDesc>45.00</vDesc><vIPI>15.00</vIPI><vOutro>0.00</vOutro><vNF>300.00</vNF>"
        "</ICMSTot></total><transp><modFrete>1</modFrete></transp><cobr><dup><nDup>001</nDup>"
        "<dVenc>2026-01-20</dVenc><vDup>300.00</vDup></dup></cobr><infAdic><infCpl>" +
        // As long as a real NF-e is: its XML is kept whatever its length.
        QString("Material estéril de uso hospitalar, lote 2025-12. ").repeated(60) +
        "</infCpl></infAdic></infNFe></NFe></nfeProc>");
}

/// The carrier's CT-e of one component, as each CT-e layout writes it.
QString CTe(const QString& versao, int numero)
{
    return Autorizada(
        QString("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"%1\"><CTe><infCte versao=\"%1\" "
                "Id=\"CTe%2\"><ide><cUF>35</cUF><CFOP>5353</CFOP><mod>57</mod><serie>1</serie><nCT>%3</nCT>"
                "<dhEmi>2025-12-22T09:00:00</dhEmi><cMunIni>3541406</cMunIni><cMunFim>3550308</cMunFim></ide>"
                "<emit><CNPJ>26541839000120</CNPJ></emit><vPrest><vTPrest>112.50</vTPrest><Comp>"
                "<xNome>Frete peso</xNome><vComp>112.50</vComp></Comp></vPrest><imp><ICMS><ICMS00><CST>00</CST>"
                "<vBC>112.50</vBC><pICMS>12.00</pICMS><vICMS>13.50</vICMS></ICMS00></ICMS></imp><infCTeNorm>"
                "<cobr><fat><nFat>%3</nFat><vOrig>112.50</vOrig></fat></cobr></infCTeNorm></infCte></CTe>"
                "</cteProc>")
            .arg(versao, Chave("3525122654183900012057001", numero))
            .arg(numero));
}

/// The sample's session, whose next commit of a transaction fails, as when the connection drops.
class CommitQueFalha : public Session {
public:
    explicit CommitQueFalha(Session& real) : real(real) {}
    bool falha = false;

    std::unique_ptr<Statement> Prepare(const QString& sql) override { return real.Prepare(sql); }
    void Begin() override { real.Begin(); }
    void Commit() override
    {
        if (falha && real.InTransaction()) {
            falha = false;
            real.Rollback();
            throw EDatabaseError("ORA-03113: end-of-file on communication channel", 3113);
        }
        real.Commit();
    }
    void Rollback() override { real.Rollback(); }
    bool InTransaction() const override { return real.InTransaction(); }
    std::unique_ptr<Session> OpenAnother() override { return real.OpenAnother(); }
    std::unique_ptr<Session> OpenAs(const QString& user, const QString& password) override
    {
        return real.OpenAs(user, password);
    }

private:
    Session& real;
};

struct Perfis : ScreenTest {
    Perfis()
    {
        // The mapping by hand, of a company without automatic entry taxes; a test that needs them switches them on.
        Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL");
    }

    /// What the three saves wrote, by screen.
    QMap<QString, QString> v3, v2, v1;

    /// The codes that a category-1 purchase of the medical supplier maps, as they stand before each import (a save
    /// learns its lines' codes).
    void CodigosDaCategoria()
    {
        Sql("DELETE FROM TALVO_MAT.DEPARA_SITUACAO_TRIBUTARIA WHERE ID_DEPARA_ST = 9811 OR (SEQUENCIAL_CATEGORIA_ENTRADA "
            "= 1 AND CODIGO_ST_DE = '000')");
        Sql("DELETE FROM TALVO_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI WHERE ID_DEPARA_ST_IPI = 9811 OR "
            "(SEQUENCIAL_CATEGORIA_ENTRADA = 1 AND CODIGO_SITUACAO_IPI_DE = '050')");
        Sql("INSERT INTO TALVO_MAT.DEPARA_SITUACAO_TRIBUTARIA (ID_DEPARA_ST, SEQUENCIAL_CATEGORIA_ENTRADA, "
            "CODIGO_ST_DE, CODIGO_ST_PARA) VALUES (9811, 1, '000', '000')");
        Sql("INSERT INTO TALVO_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI (ID_DEPARA_ST_IPI, SEQUENCIAL_CATEGORIA_ENTRADA, "
            "CODIGO_SITUACAO_IPI_DE, CODIGO_SITUACAO_IPI_PARA) VALUES (9811, 1, '050', '000')");
    }

    /// Loads the document into the screen as its opener does, confirms today's entry date and the category, and
    /// saves; `salva` presses the save button as that screen's road goes on.
    void Importa(TF_ImportacaoXml& tela, const QString& especie, const QString& xml, int categoria,
                 const std::function<void()>& salva)
    {
        CodigosDaCategoria();
        tela.CodigoEmpresa = 1;
        tela.UfEmpresa = "SP";
        tela.nEspecie = especie;
        // Signed as the issuer signs what the test made of it.
        tela.CarregaXML(Reautorizada(xml));
        tela.ExecutaWS(especie);
        tela.Show();
        user.TypeAndLeave(tela.edt_Data, FormatDateTime("dd/mm/yyyy", Today()));
        user.TypeAndLeave(tela.edt_CategoriaEntrada, QString::number(categoria));
        salva();
    }

    /// The three screens, the newest first: it needs no list, the older ones refresh their costs through it.
    void TresTelas(const QString& especie, const std::function<QString(const QString&, int)>& documento,
                   const QStringList& versoes, int categoria)
    {
        auto& recente = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.Create();
        Importa(recente, especie, documento(versoes[0], 9811), categoria, [&] {
            user.Expect("Documento 9811 - Dados Importados com sucesso.");
            user.Click(recente.B_Grava);
        });
        v3 = Gravado(9811);

        Open(F_Nota_Entrada_Novo);
        auto& v310 = F_Nota_Entrada_DE_PARA_Produtos_V2_Novo.Create();
        Importa(v310, especie, documento(versoes[1], 9812), categoria, [&] {
            user.Expect("Documento 9812 - Dados Importados com sucesso.");
            user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>(
                [&](TF_Nota_Entrada_Detalhe_Novo& editor) { user.Close(editor); });
            user.Click(v310.B_Grava);
        });
        v2 = Gravado(9812);

        auto& v200 = F_Nota_Entrada_DE_PARA_Produtos.Create();
        Importa(v200, especie, documento(versoes[2], 9813), categoria, [&] {
            user.Expect("Dados Importados com sucesso.");
            user.Click(v200.B_Grava);
        });
        v1 = Gravado(9813);
    }

    /// Every column of the note of that number, of its items (by material) and of its titles (by due date), but the
    /// keys, the moments of writing and what carries the number, the key or the XML text of the document.
    QMap<QString, QString> Gravado(int numero)
    {
        static const QStringList outras{"SEQUENCIAL_NOTA_ENTRADA",
                                        "SEQUENCIAL_ITEM_ENTRADA",
                                        "ID_ITEM_ENTRADA",
                                        "SEQUENCIAL_TITULO_PAGAR",
                                        "SENHA",
                                        "DATA_CRIACAO",
                                        "NOTA_ENTRADA",
                                        "CHAVE_ACESSO_NFE",
                                        "ARQUIVO_XML",
                                        "NUMERO_TITULO"};
        const QString nota = "(SELECT SEQUENCIAL_NOTA_ENTRADA FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = " +
                             QString::number(numero) + ")";
        QMap<QString, QString> valores;
        const auto le = [&](const QString& tabela, const QString& ordem) {
            TQuery q("SELECT * FROM " + tabela + " WHERE SEQUENCIAL_NOTA_ENTRADA = " + nota + ordem);
            q.Open();
            int linha = 0;
            for (q.First(); !q.Eof(); q.Next()) {
                ++linha;
                for (const TField* campo : q.Fields())
                    if (!outras.contains(campo->FieldName()))
                        valores[tabela.section('.', 1) + (ordem.isEmpty() ? "" : QString::number(linha)) + "." +
                                campo->FieldName()] = campo->AsString();
            }
        };
        le("TALVO_MAT.NOTA_ENTRADA", "");
        le("TALVO_MAT.ITEM_ENTRADA", " ORDER BY CODIGO_MATERIAL");
        le("TALVO_FIN.TITULO_PAGAR", " ORDER BY DATA_VENCIMENTO");
        EXPECT_FALSE(valores.isEmpty()) << numero;
        return valores;
    }

    /// What an older screen's item lacks against the newest's: no withheld ST values are written, and PIS and COFINS
    /// are released as the automatic taxes are.
    const QStringList ItemAntigo{
        "ITEM_ENTRADA1.ALIQUOTA_ICMS_ST_RETIDO: 0 → ",     "ITEM_ENTRADA1.ALIQUOTA_RED_ICMS_ST_RETIDO: 0 → ",
        "ITEM_ENTRADA1.BASE_CALCULO_ICMS_ST_RETIDO: 0 → ", "ITEM_ENTRADA1.LIBERADO_VALOR_COFINS_NFE: 0 → 1",
        "ITEM_ENTRADA1.LIBERADO_VALOR_PIS_NFE: 0 → 1",     "ITEM_ENTRADA1.VALOR_ICMS_ST_RETIDO: 0 → "};

    /// The expected differences are listed by reason, in any order.
    static void Compara(const QMap<QString, QString>& a, const QMap<QString, QString>& b, QStringList esperadas)
    {
        esperadas.sort();
        EXPECT_EQ(Diferencas(a, b), esperadas) << Diferencas(a, b).join('\n').toStdString();
    }

    /// "TABLE.COLUMN: a → b" for each column in which the two saves differ.
    static QStringList Diferencas(const QMap<QString, QString>& a, const QMap<QString, QString>& b)
    {
        QStringList colunas = a.keys() + b.keys();
        colunas.removeDuplicates();
        colunas.sort();
        QStringList diferencas;
        for (const QString& coluna : colunas)
            if (a.value(coluna, "-") != b.value(coluna, "-"))
                diferencas << coluna + ": " + a.value(coluna, "-") + " → " + b.value(coluna, "-");
        return diferencas;
    }
};

} // namespace

TEST_F(Perfis, AnNfeThroughTheThreeScreensDiffersOnlyWhereTheirRulesDo)
{
    // The company's default local company of payables, which only the older screens fall back on.
    Sql("UPDATE TALVO_FIN.PARAMETROS SET CODIGO_EMPRESA_LOCAL_TIT_PAGAR = 2 WHERE CODIGO_EMPRESA = 1");
    TresTelas("NFE", NFe, {"4.00", "3.10", "2.00"}, 1);
    // The XML as it was loaded, however long. (The newest screen stores it after it has refreshed the list, which
    // this road does not have.)
    // The note is made again here, a second or so later, so the moment of its receipt is left out of the comparison.
    static const QRegularExpression recebimento("<dhRecbto>[^<]*</dhRecbto>");
    for (const auto& [numero, versao] : {std::pair{9812, "3.10"}, {9813, "2.00"}}) {
        const QString xml = NFe(versao, numero);
        ASSERT_GT(xml.length(), 5000);
        EXPECT_EQ(
            Scalar("SELECT ARQUIVO_XML FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = " + QString::number(numero))
                .AsString()
                .remove(recebimento),
            QString(xml).remove(recebimento))
            << numero;
    }
    // The two lines of one material are one item everywhere: their quantities, freight and discounts added up.
    EXPECT_EQ(SqlRows("SELECT N.NOTA_ENTRADA, I.CODIGO_MATERIAL, I.QUANTIDADE, I.VALOR_MERCADORIA, I.VALOR_FRETE, "
                      "I.VALOR_DESCONTO_ITEM, I.VALOR_IPI_NFE, I.CODIGO_NATUREZA_OPERACAO, N.VALOR_TOTAL, N.TIPO_FRETE "
                      "FROM TALVO_MAT.NOTA_ENTRADA N, TALVO_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = "
                      "N.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA IN (9811, 9812, 9813) ORDER BY 1"),
              (QStringList{"9811|951|3|255|30|45|15|2102|300|F", "9812|951|3|255|30|45|15|2102|300|F",
                           "9813|951|3|255|30|45|15|2102|300|F"}));
    Compara(v3, v2,
            ItemAntigo + QStringList{
                             // The 3.10 screen adds no IPI to the item's total (255 is the goods less the discount),
                             "ITEM_ENTRADA1.VALOR_TOTAL: 270 → 255",
                             // refreshes the average cost of an item that takes a credit, and keeps the
                             // differential that the cost worked out first (the supplier's ICMS base, no rate),
                             "ITEM_ENTRADA1.BASE_DIFERENCIAL_ALIQUOTA:  → 285",
                             "ITEM_ENTRADA1.VALOR_DIFERENCIAL_ALIQUOTA:  → 0",
                             "ITEM_ENTRADA1.VALOR_UNITARIO: 100 → 74,33",
                             // and falls back on the company's local company of payables.
                             "TITULO_PAGAR1.CODIGO_EMPRESA_LOCAL: 1 → 2",
                         });
    Compara(v2, v1,
            {
                // The 2.00 screen gives a base still 0 the goods less the discount,
                "ITEM_ENTRADA1.BASE_CALCULO_ICMS_ST: 0 → 255",
                // keeps no IPI value when the IPI is credited,
                "ITEM_ENTRADA1.VALOR_IPI: 15 → 0",
                // and costs the item gross of its discount.
                "ITEM_ENTRADA1.VALOR_UNITARIO: 74,33 → 80,55",
            });
}

TEST_F(Perfis, ACteThroughTheThreeScreensDiffersOnlyWhereTheirRulesDo)
{
    TresTelas("CTE", CTe, {"4.00", "2.00", "1.04"}, 3);
    // The carrier's plan, applied on the category, halves the freight at 15 and 30 days in every screen.
    EXPECT_EQ(SqlRows("SELECT T.VALOR, T.CODIGO_FORNECEDOR, T.DATA_VENCIMENTO FROM TALVO_FIN.TITULO_PAGAR T, "
                      "TALVO_MAT.NOTA_ENTRADA N WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND "
                      "N.NOTA_ENTRADA = 9813 ORDER BY 3"),
              (QStringList{"56,25|301|06/01/2026", "56,25|301|21/01/2026"}));
    Compara(v3, v2,
            ItemAntigo + QStringList{
                             // The CT-e 2.00 screen has no transport modality.
                             "NOTA_ENTRADA.ID_MODALIDADE_TRANSPORTE: 1 → ",
                         });
    Compara(v2, v1,
            {
                // The CT-e 1.04 screen computes the bases that the CT-e does not state,
                "ITEM_ENTRADA1.BASE_CALCULO_COFINS: 0 → 112,5",
                "ITEM_ENTRADA1.BASE_CALCULO_ICMS_ST: 0 → 112,5",
                "ITEM_ENTRADA1.BASE_CALCULO_IPI: 0 → 112,5",
                "ITEM_ENTRADA1.BASE_CALCULO_PIS: 0 → 112,5",
                // and writes no freight origin or destination.
                "NOTA_ENTRADA.DESTINO_FRETE: 2 → ",
                "NOTA_ENTRADA.ORIGEM_FRETE: 1 → ",
            });
}

TEST_F(Perfis, TheOlderScreensDeliverTheListedOrdersAndTheNfe200OneListsTheirItems)
{
    // The distributor's order, as if the medical supplier had been given it.
    Sql("UPDATE TALVO_MAT.ORDEM_COMPRA SET CODIGO_FORNECEDOR = 404 WHERE SEQUENCIAL_ORDEM_COMPRA = 7201");
    Open(F_Nota_Entrada_Novo);
    auto& v310 = F_Nota_Entrada_DE_PARA_Produtos_V2_Novo.Create();
    Importa(v310, "NFE", NFe("3.10", 9814), 1, [&] {
        ExpectLookup("2026/1544");
        user.Click(v310.B_OrdemCompra);
        user.Expect("Documento 9814 - Dados Importados com sucesso.");
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>(
            [&](TF_Nota_Entrada_Detalhe_Novo& editor) { user.Close(editor); });
        user.Click(v310.B_Grava);
    });

    auto& v200 = F_Nota_Entrada_DE_PARA_Produtos.Create();
    const auto itensCompra = [&] {
        QStringList itens;
        for (TDataSet& item : v200.qryItensCompra) {
            QStringList valores;
            for (const TField* campo : item.Fields())
                valores << campo->AsString();
            itens << valores.join('|');
        }
        return itens;
    };
    Importa(v200, "NFE", NFe("2.00", 9815), 1, [&] {
        ExpectLookup("2026/1544");
        user.Click(v200.B_OrdemCompra);
        user.OpenTab(v200.tabItensCompra);
        user.Screenshot(v200, "TF_Nota_Entrada_DE_PARA_Produtos_ItensCompra");
        EXPECT_EQ(itensCompra(), (QStringList{"2026/1544|971|Granola tradicional 800 g|100|UN|12|1200",
                                              "2026/1544|972|Aveia em flocos finos 500 g|100|UN|6|600"}));
        // Emptying the list empties the tab; the order chosen again comes back.
        user.Click(v200.B_LimpaOC);
        EXPECT_EQ(itensCompra(), QStringList{});
        ExpectLookup("2026/1544");
        user.Click(v200.B_OrdemCompra);
        EXPECT_EQ(itensCompra().size(), 2);
        user.Expect("Dados Importados com sucesso.");
        user.Click(v200.B_Grava);
    });
    EXPECT_EQ(SqlRows("SELECT N.NOTA_ENTRADA, O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA FROM "
                      "TALVO_MAT.ORDEM_COMPRA_ENTREGUE O, TALVO_MAT.NOTA_ENTRADA N WHERE O.SEQUENCIAL_NOTA_ENTRADA = "
                      "N.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA IN (9814, 9815) ORDER BY 1"),
              (QStringList{"9814|2026|1544", "9815|2026|1544"}));
}

TEST_F(Perfis, TheNfe200ScreenLearnsNoSupplierCodeWithoutDigits)
{
    Open(F_Nota_Entrada_Novo);
    auto& tela = F_Nota_Entrada_DE_PARA_Produtos.Create();
    Importa(tela, "NFE", NFe("2.00", 9816).replace("<cProd>880945</cProd>", "<cProd>ESP-A</cProd>"), 1, [&] {
        for (int valor : {100, 200})
            user.TypeInCell(tela.cxGrid1, {"ProdutoValor", valor}, "ProdutoPara", "951");
        user.Expect("Dados Importados com sucesso.");
        user.Click(tela.B_Grava);
    });
    // The code that the supplier's earlier note taught stays: a code without digits would have become empty.
    EXPECT_EQ(SqlRows("SELECT CODIGO_MATERIAL_FORNECEDOR FROM TALVO_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_FORNECEDOR = "
                      "404 AND CODIGO_MATERIAL = 951"),
              QStringList{"880945"});
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 9816").AsInteger(), 1);
}

TEST_F(Perfis, AnOlderScreenWhoseLinesStoppedShortRefusesToSave)
{
    // The second item's quantity is no number: the lines stop at it.
    Open(F_Nota_Entrada_Novo);
    const auto recusa = [&](TF_ImportacaoXml& tela, const QString& versao, int numero) {
        user.ExpectError("dois");
        Importa(tela, "NFE", NFe(versao, numero).replace("<qCom>2.0000</qCom>", "<qCom>dois</qCom>"), 1, [&] {
            user.ExpectError("a geração parou no item 2.");
            user.Click(tela.B_Grava);
        });
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = " + QString::number(numero))
                      .AsInteger(),
                  0);
    };
    recusa(F_Nota_Entrada_DE_PARA_Produtos_V2_Novo.Create(), "3.10", 9817);
    recusa(F_Nota_Entrada_DE_PARA_Produtos.Create(), "2.00", 9818);
}

TEST_F(Perfis, TheNfe310ScreenListsAndDeliversTheOrdersThatItsItemsName)
{
    // The order's document is its year and number, as the order list writes them.
    Sql("UPDATE TALVO_MAT.ORDEM_COMPRA SET NUMERO_ORDEM = '2026/1544' WHERE SEQUENCIAL_ORDEM_COMPRA = 7201");
    Open(F_Nota_Entrada_Novo);
    auto& tela = F_Nota_Entrada_DE_PARA_Produtos_V2_Novo.Create();
    const QString xml =
        NFe("3.10", 9819).replace("<indTot>1</indTot></prod>", "<indTot>1</indTot><xPed>2026/1544</xPed></prod>");
    Importa(tela, "NFE", xml, 1, [&] {
        // Both items name the order: the list holds it once.
        EXPECT_EQ(tela.RxMemoryOrdemCompra.RecordCount(), 2);
        EXPECT_EQ(tela.Memo_OrdemCompra.Lines(), QStringList{"2026/1544"});
        user.Expect("Documento 9819 - Dados Importados com sucesso.");
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>(
            [&](TF_Nota_Entrada_Detalhe_Novo& editor) { user.Close(editor); });
        user.Click(tela.B_Grava);
    });
    EXPECT_EQ(SqlRows("SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA FROM TALVO_MAT.ORDEM_COMPRA_ENTREGUE O, "
                      "TALVO_MAT.NOTA_ENTRADA N WHERE O.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND "
                      "N.NOTA_ENTRADA = 9819"),
              QStringList{"2026|1544"});
}

TEST_F(Perfis, AFailingCommitOfAnOlderScreenIsNeverToldAsSuccess)
{
    CommitQueFalha sessao(DatabaseSession());
    DefaultDatabase().Attach(sessao);
    const auto restaura = qScopeGuard([&] { DefaultDatabase().Attach(DatabaseSession()); });
    Open(F_Nota_Entrada_Novo);
    const auto falha = [&](TF_ImportacaoXml& tela, const QString& versao, int numero, const QString& erro) {
        Importa(tela, "NFE", NFe(versao, numero), 1, [&] {
            sessao.falha = true;
            // No success message comes: the user would take it for a saved note.
            user.ExpectError(erro);
            user.Click(tela.B_Grava);
        });
        EXPECT_TRUE(tela.Visible());
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = " + QString::number(numero))
                      .AsInteger(),
                  0);
    };
    falha(F_Nota_Entrada_DE_PARA_Produtos_V2_Novo.Create(), "3.10", 9820, "Importação não realizada!\r\rORA-03113");
    falha(F_Nota_Entrada_DE_PARA_Produtos.Create(), "2.00", 9821, "ORA-03113");
}

TEST_F(Perfis, TheNfe200ScreenStopsAtAnItemWhoseUnitDoesNotExist)
{
    // A conversion of the material to a unit that the units do not list.
    Sql("INSERT INTO TALVO_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO) "
        "VALUES (951, 'ZZ', 1)");
    Open(F_Nota_Entrada_Novo);
    auto& tela = F_Nota_Entrada_DE_PARA_Produtos.Create();
    Importa(tela, "NFE", NFe("2.00", 9823), 1, [&] {
        tela.RxMemoryData.First();
        tela.RxMemoryData.Edit();
        tela.RxMemoryData["UnidadeMaterial"] = "ZZ";
        tela.RxMemoryData.Post();
        // Only the box, with no number in front and no error after it.
        user.Expect("Unidade de Medida informada não existe! Por Favor verifique!");
        user.Click(tela.B_Grava);
    });
    EXPECT_TRUE(tela.Visible());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 9823").AsInteger(), 0);
}
