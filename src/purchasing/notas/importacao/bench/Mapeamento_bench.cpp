// The import of the distributor's NF-e of 41 items: loading it into the screen and confirming the category, under the
// automatic entry taxes, against parsing the file bare and running the same look-ups bare on the session.
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/data/Session.h"
#include "platform/ui/Application.h"
#include "platform/xml/Xml.h"
#include "purchasing/notas/importacao/Mapeamento.sql.h"
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchasing/notas/importacao/tests/Amostras.h"
#include "purchasing/notas/regras/U_RegraImpostoEntrada.sql.h"
#include "testing/Benchmark.h"
#include "testing/Database.h"
#include "testing/Paths.h"

namespace {

using sql = Mapeamento_sql;
using regras = U_RegraImpostoEntrada_sql;

// Both runs are held to this count, so one that loads or reads too few items raises instead of
// passing for a fast one.
constexpr int Itens = 41;

class Importa {
public:
    Importa() : xml(Amostra("nfe-41-items.xml"))
    {
        // Puts the start of the automatic entry taxes thirty days back, so the entry date of today
        // that PelaTela types falls after it.
        banco.Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) - 30");
    }

    // Follows the order of TelaDaAmostra up to nEspecie, then adds the entry date and the
    // category.
    void PelaTela()
    {
        auto tela = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.Scoped();
        tela->CodigoEmpresa = 1;
        tela->UfEmpresa = "SP";
        tela->CarregaXML(xml);
        tela->ExecutaWS("NFE");
        tela->nEspecie = "NFE";
        tela->edt_Data.SetDate(Today());
        tela->HabilitaDesabilitaImpostoEntradaAutomatico();
        tela->CarregaDadosNotaFiscal();
        // RxMemoryData stays empty until a category is confirmed. No user leaves the field here,
        // so its exit handler is called by hand. Direto binds the same category 1.
        tela->edt_CategoriaEntrada.SetValue(1);
        tela->edt_CategoriaEntradaExit();
        // An incomplete mapping raises too, so a message that gives 41 lines points to
        // MapeamentoCompleto and not to the count.
        if (tela->RxMemoryData.RecordCount() != Itens || !tela->MapeamentoCompleto)
            Raise(QString("The screen built %1 lines.").arg(tela->RxMemoryData.RecordCount()));
    }

    void Direto()
    {
        Session& sessao = banco.DatabaseSession();
        // Parsed inside the run, since PelaTela also loads the XML anew on each call.
        const XmlDocument nota = XmlDocument::Parse(xml);
        // The NF-e declares a default namespace, and XPath matches unprefixed names only outside
        // any namespace. Without this prefix the loop would find no item.
        const XmlNamespaces ns{{"n", "http://www.portalfiscal.inf.br/nfe"}};
        // Each statement is prepared once per run and then queried inside the loop with new
        // bindings.
        const auto mapeado = sessao.Prepare(sql::Q_MaterialFornecedor);
        const auto material = sessao.Prepare(sql::Q_MaterialLinha);
        const auto fator = sessao.Prepare(sql::FatorConversao);
        const auto almoxarifado = sessao.Prepare(sql::AlmoxarifadoMaterial);
        const auto cfop = sessao.Prepare(sql::Q_NatOperacao);
        const auto icms = sessao.Prepare(sql::Q_STIcmsPara);
        const auto ipi = sessao.Prepare(sql::Q_IPIPara);
        const auto regraIcms = sessao.Prepare(regras::RegraICMS);
        const auto regraIpi = sessao.Prepare(regras::RegraIPI);
        const auto regraPisCofins = sessao.Prepare(regras::RegraPisCofins);
        const Variant hoje = Variant(Today());
        int linhas = 0;
        for (const XmlNode& det : nota.Root().SelectAll("n:NFe/n:infNFe/n:det", ns)) {
            const QString codigo = det.Evaluate("string(n:prod/n:cProd)", ns);
            // The wildcard steps over the group under ICMS, whose name varies with the tax
            // situation. Origin 0 with CST 00 gives "000"; an item that has no CST gives the
            // origin alone.
            const QString cst = det.Evaluate("concat(string(.//n:ICMS/*/n:orig), string(.//n:ICMS/*/n:CST))", ns);
            const std::vector<Binding> chave{{"CODIGO_MATERIAL_FORNECEDOR", codigo}, {"CGC", "34128745000152"}};
            const ResultSet produto = mapeado->Query(chave);
            // An item without a mapped material skips these three look-ups but still counts in
            // linhas, so the final check is on items read, not on items mapped.
            if (!produto.cells.empty()) {
                // Refers into produto, which has to outlive the bindings built from it.
                const Variant& codigoMaterial = produto.cells[0];
                const std::vector<Binding> unidade{{"CODIGO_MATERIAL", codigoMaterial}, {"UNIDADE", "UN"}};
                const std::vector<Binding> semBoletim{
                    {"CODIGO_MATERIAL", codigoMaterial}, {"UNIDADE", "UN"}, {"ID_BOLETIM_OCORRENCIA_DEV", Variant()}};
                material->Query(semBoletim);
                fator->Query(unidade);
                const std::vector<Binding> empresa{{"CODIGO_MATERIAL", codigoMaterial}, {"CODIGO_EMPRESA", 1}};
                almoxarifado->Query(empresa);
            }
            // The CFOP, ICMS and IPI look-ups take the same two parameters and differ only in the
            // code to translate.
            const auto porCategoria = [](const QString& de) {
                return std::vector<Binding>{{"SEQUENCIAL_CATEGORIA_ENTRADA", 1}, {"CODIGO_DE", de}};
            };
            cfop->Query(porCategoria(det.Evaluate("string(n:prod/n:CFOP)", ns)));
            icms->Query(porCategoria(cst));
            ipi->Query(porCategoria("000"));
            // Nothing in the three rule bindings comes from the item, so the same values are
            // queried again for each one.
            const std::vector<Binding> icmsRegra{{"sequencial_categoria_entrada", 1},
                                                 {"uf_origem", "SP"},
                                                 {"uf_destino", "SP"},
                                                 {"natureza_estabelecimento", 0},
                                                 {"enquadramento_estabelecimento", 0},
                                                 {"id_classificacao_fiscal", 0},
                                                 {"Data_entrada", hoje}};
            regraIcms->Query(icmsRegra);
            const std::vector<Binding> ipiRegra{{"sequencial_categoria_entrada", 1},
                                                {"id_classificacao_fiscal", 0},
                                                {"id_entidade", 5405},
                                                {"Data_entrada", hoje}};
            regraIpi->Query(ipiRegra);
            const std::vector<Binding> pisRegra{{"sequencial_categoria_entrada", 1},
                                                {"id_classificacao_fiscal", 0},
                                                {"enquadramento_estabelecimento", 0},
                                                {"id_entidade", 5405},
                                                {"Data_entrada", hoje}};
            regraPisCofins->Query(pisRegra);
            ++linhas;
        }
        if (linhas != Itens)
            Raise(QString("The bare run read %1 items.").arg(linhas));
    }

private:
    // Members are initialised in this order, so the database stands before Amostra signs and
    // registers the sample.
    SampleDatabase banco;
    const QString xml;
};

double Mede()
{
    // Built outside both lambdas, which leaves the database set-up and the signing out of what
    // Ratio is given to run.
    Importa importa;
    return Ratio([&] { importa.PelaTela(); }, [&] { importa.Direto(); }, 3);
}

// Takes Mede as a function, so no database is built until it is called. The folder is the one
// Amostra reads.
const Benchmark mapeamento{"xml_import_map", 3, Mede, "fiscal/samples"};

} // namespace
