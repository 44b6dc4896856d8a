/*
 * Times the schema-driven datasets of the CT-e. The first benchmark compares building them from
 * two schemas with libxml2 parsing the same files. The second writes filled datasets to XML and
 * loads that XML into readers, for two sizes, to show whether the time grows in line with the
 * rows.
 */
#include "componentes/cte/CTeXsd.h"
#include "testing/Benchmark.h"
#include "testing/Paths.h"

#include <libxml/xmlschemas.h>

namespace {

QString Esquema(const QString& nome)
{
    return SharedPath("fiscal/schemas/cte/" + nome);
}

void LerComLibxml(const QString& xsd)
{
    // The deleters free both libxml2 objects on every way out, including the raise below; the
    // schema, declared last, is freed first.
    const std::shared_ptr<xmlSchemaParserCtxt> leitor(xmlSchemaNewParserCtxt(qPrintable(xsd)), xmlSchemaFreeParserCtxt);
    const std::shared_ptr<xmlSchema> esquema(xmlSchemaParse(leitor.get()), xmlSchemaFree);
    // A schema that failed to parse would end early and make the baseline look faster than it is.
    if (!esquema)
        Raise("libxml2 did not read " + xsd);
}

void Construir(const QString& xsd, const QString& elemento, const QString& inicio)
{
    // The file, the element and the start node are set before CreateXSDDataset, which builds from
    // them.
    cte::TKitXSDDatasetCTe documento;
    documento.SetXsdFile(xsd);
    documento.XSDElementName = elemento;
    documento.XSDStartNode = inicio;
    documento.CreateXSDDataset();
}

const Benchmark construcao{"xsd_dataset_build", 4,
                           [] {
                               const QString cte = Esquema("cte_v4.00.xsd"),
                                             rodo = Esquema("cteModalRodoviario_v4.00.xsd");
                               return Ratio(
                                   [&] {
                                       Construir(cte, "CTe", "infCte");
                                       Construir(rodo, "rodo", {});
                                   },
                                   [&] {
                                       LerComLibxml(cte);
                                       LerComLibxml(rodo);
                                   },
                                   3);
                           },
                           "fiscal/schemas/cte"};

/// An infCte with that many NF-e of the documents, ready to be written.
std::unique_ptr<cte::TKitXSDDatasetCTe> Preenchido(int notas)
{
    auto documento = std::make_unique<cte::TKitXSDDatasetCTe>();
    documento->SetXsdFile(Esquema("cte_v4.00.xsd"));
    documento->XSDElementName = "CTe";
    documento->XSDStartNode = "infCte";
    documento->CreateXSDDataset();
    TKitXsdClientDataSet* infNFe = documento->GetDataSetByXPath("infCte/infCTeNorm/infDoc/infNFe");
    // The reference is taken once and serves every row: an assignment goes to the row that Append
    // has just opened, and Post closes it.
    TField& chave = *infNFe->FindFieldByXPath("infCte/infCTeNorm/infDoc/infNFe/chave");
    for (int i = 0; i < notas; ++i) {
        infNFe->Append();
        // The 30 fixed digits and the counter padded to 14 make a key of 44 digits, different in
        // each row: 7 ends in "00000000000007".
        chave = QString("352101123456780001955500100000%1").arg(i, 14, 10, QChar('0'));
        infNFe->Post();
    }
    return documento;
}

const Benchmark escrita{"xsd_write_scale", 12,
                        [] {
                            const auto pequeno = Preenchido(1000), grande = Preenchido(10000);
                            cte::TKitXSDDatasetCTe leitorPequeno, leitorGrande;
                            // The readers are built here, outside the timed functions, so the
                            // ratio covers writing and loading alone.
                            for (cte::TKitXSDDatasetCTe* leitor : {&leitorPequeno, &leitorGrande}) {
                                leitor->SetXsdFile(Esquema("cte_v4.00.xsd"));
                                leitor->XSDElementName = "CTe";
                                leitor->XSDStartNode = "infCte";
                                leitor->CreateXSDDataset();
                            }
                            const auto idaEVolta = [](cte::TKitXSDDatasetCTe& origem, cte::TKitXSDDatasetCTe& leitor) {
                                const QString xml = origem.AsXML();
                                // The same reader serves every pass, so it is emptied first to
                                // keep the rows of an earlier load out of this one.
                                leitor.DataSetList().CleanDataSetsInList();
                                leitor.LoadFromXMLContent(xml);
                            };
                            // Ten times the rows, 10000 against 1000, with a limit of 12.
                            return Ratio([&] { idaEVolta(*grande, leitorGrande); },
                                         [&] { idaEVolta(*pequeno, leitorPequeno); }, 3);
                        },
                        "fiscal/schemas/cte"};

} // namespace
