/*
 * Compares reading the usual fields of every item through the 4.00 binding with a bare libxml2
 * parse of the same sample. ReadItems builds its document anew for each call, so parsing is part
 * of its time and the empty elements that one run adds do not carry over to the next. IcmsOf picks
 * the tax values for each item.
 */
#include "bindings/procNFe_v400.h"
#include "platform/core/Files.h"
#include "testing/Benchmark.h"
#include "testing/Paths.h"

#include <libxml/parser.h>

namespace {

/// The situations are tried in turn, as an importer does: those before the right one are added on the way.
QString IcmsOf(const procNFe_v400::TXMLICMS& icms)
{
    QString values;
    // Takes the values of the first group with a CST, and tells whether any have been found.
    const auto read = [&](const auto& group) {
        if (values.isEmpty() && !group.Get_CST().isEmpty())
            values = group.Get_CST() + group.Get_orig() + group.Get_vBC() + group.Get_pICMS() + group.Get_vICMS();
        return !values.isEmpty();
    };
    // The || stops at the first group that answers. For an item with ICMS20, ICMS00 and ICMS10 are
    // asked for and added empty, and ICMS70 is not touched.
    const bool taxed =
        read(icms.Get_ICMS00()) || read(icms.Get_ICMS10()) || read(icms.Get_ICMS20()) || read(icms.Get_ICMS70());
    // ICMS40 gives its CST alone, which is empty if the item lacks that group too.
    return taxed ? values : icms.Get_ICMS40().Get_CST();
}

QStringList ReadItems(const QString& text)
{
    TXMLDocument document(text);
    QStringList values;
    // The list holds its own handle to the parent element, so it outlives the temporary nodes of
    // this chain.
    for (const auto& det : procNFe_v400::GetnfeProc(document).Get_NFe().Get_infNFe().Get_det()) {
        const auto prod = det.Get_prod();
        values << det.Get_nItem() << prod.Get_cProd() << prod.Get_xProd() << prod.Get_CFOP() << prod.Get_uCom()
               << prod.Get_qCom() << prod.Get_vUnCom() << prod.Get_vProd() << prod.Get_vFrete() << prod.Get_vDesc()
               << prod.Get_vOutro();

        const auto imposto = det.Get_imposto();
        const auto pis = imposto.Get_PIS().Get_PISAliq();
        const auto cofins = imposto.Get_COFINS().Get_COFINSAliq();
        values << IcmsOf(imposto.Get_ICMS()) << imposto.Get_IPI().Get_IPINT().Get_CST();
        values << pis.Get_CST() << pis.Get_vBC() << pis.Get_pPIS() << pis.Get_vPIS();
        values << cofins.Get_CST() << cofins.Get_vBC() << cofins.Get_pCOFINS() << cofins.Get_vCOFINS();
    }
    return values;
}

double ReadAgainstBareParse()
{
    // Reading the file and decoding it stay outside both timed functions.
    const QByteArray bytes = ReadFile(SharedPath("fiscal/samples/nfe-41-items.xml"));
    const QString text = QString::fromUtf8(bytes);
    // The bare side also frees its tree within each run, as the document in ReadItems is released
    // when that returns.
    return Ratio([&] { ReadItems(text); },
                 [&] { xmlFreeDoc(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr, 0)); },
                 200);
}

const Benchmark bindingRead{"binding_read", 2.5, ReadAgainstBareParse, "fiscal/samples"};

} // namespace
