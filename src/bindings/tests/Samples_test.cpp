// Notes that another issuer's software wrote, read whole through the 4.00 binding and held against XPath.
#include "bindings/Members.h"
#include "bindings/procNFe_v400.h"
#include "platform/core/Files.h"
#include "testing/SharedData.h"

namespace {

using namespace procNFe_v400;

/// Reads every member that a node's class has and the document holds, down to the texts.
struct Walk {
    // Each walk down ends here, where the text from the binding is held against the string that
    // XPath finds at the same path. The count lets the test notice values that were not visited.
    void Read(const QString& text, const QString& path)
    {
        EXPECT_EQ(text, reference.Evaluate(path)) << path;
        ++values;
    }

    // This type carries a text besides its members, so it is compared by the text; being no
    // template, this overload is chosen before the general one below.
    void Read(const TXMLSignatureValueType& node, const QString& path) { Read(node.Text(), path); }

    template <class Node>
    void Read(const Node& node, const QString& path)
    {
        // The class decides at compile time: what can be iterated is read item by item, anything
        // else member by member.
        if constexpr (requires { node.begin(); }) {
            // "Transforms" holds its items; any other list stands for them.
            const QString items = std::same_as<Node, TXMLTransformsType> ? path + "/*" : path;
            EXPECT_EQ(node.Count(), std::ssize(reference.SelectAll(items))) << items;
            // The binding counts from 0 and XPath from 1, so item 0 is compared with step [1].
            for (int index = 0; index < node.Count(); ++index)
                Read(node[index], items + QString("[%1]").arg(index + 1));
        } else {
            // The member of a repeated element reaches the first; the others are viewed through the same class.
            const auto elements = reference.SelectAll(path);
            TXMLNode sibling = node;
            for (size_t index = 0; index < elements.size(); ++index, sibling = sibling.NextSibling()) {
                // Passes over texts and other elements until the next one of the same name. With
                // three dup, the steps [1], [2] and [3] are each read through the class of the
                // first.
                while (sibling && sibling.NodeName() != node.NodeName())
                    sibling = sibling.NextSibling();
                Members(Node{sibling}, path + QString("[%1]").arg(index + 1));
            }
        }
    }

    template <class Node>
    void Members(const Node& node, const QString& path)
    {
// Two conditions guard each getter: the class must have it, which is settled at compile time, and
// the document must hold the node. The second has to come before the call, because a getter adds
// what it does not find.
#define MEMBER(tag, step)                                                                                              \
    if constexpr (requires { node.Get_##tag(); })                                                                      \
        if (reference.Select(path + step))                                                                             \
            Read(node.Get_##tag(), path + step);
// Compares the local name, so the paths need no prefix bound to a namespace.
#define ELEMENT(tag) MEMBER(tag, "/*[local-name()='" #tag "']")
#define ATTRIBUTE(name) MEMBER(name, "/@" #name)
        // One list of names serves all classes, and each class takes from it those it has a getter
        // for. A value whose name is missing here is not read, and the count at the end of the
        // test then falls short.
        XML_EACH(ATTRIBUTE, Algorithm, Id, URI, nItem, versao);
        XML_EACH(ELEMENT, CEP, CEST, CFOP, CNPJ, COFINS, COFINSAliq, COFINSNT, CRT, CST, CanonicalizationMethod,
                 DigestMethod, DigestValue, ICMS, ICMS00, ICMS20, ICMS40, ICMS70, ICMSTot, IE, IPI);
        XML_EACH(ELEMENT, IPINT, KeyInfo, NCM, NFe, PIS, PISAliq, PISNT, Reference, Signature, SignatureMethod,
                 SignatureValue, SignedInfo, Transforms, UF, X509Certificate, X509Data, cDV, cEAN, cEANTrib, cEnq);
        XML_EACH(ELEMENT, cMun, cMunFG, cNF, cPais, cProd, cStat, cUF, chNFe, cobr, dVenc, dest, det, detPag, dhEmi,
                 dhRecbto, dhSaiEnt, digVal, dup, email, emit);
        XML_EACH(ELEMENT, enderDest, enderEmit, esp, fat, finNFe, fone, idDest, ide, imposto, indFinal, indIEDest,
                 indPres, indTot, infAdic, infCpl, infNFe, infProt, marca, mod, modBC);
        XML_EACH(ELEMENT, modBCST, modFrete, nDup, nFat, nNF, nProt, natOp, nro, orig, pCOFINS, pICMS, pICMSST, pMVAST,
                 pPIS, pRedBC, pag, pesoB, pesoL, procEmi, prod);
        XML_EACH(ELEMENT, protNFe, qCom, qTrib, qVol, serie, tPag, total, tpAmb, tpEmis, tpImp, tpNF, transp,
                 transporta, uCom, uTrib, vBC, vBCST, vCOFINS, vDesc, vDup);
        XML_EACH(ELEMENT, vFCP, vFCPST, vFCPSTRet, vFrete, vICMS, vICMSDeson, vICMSST, vII, vIPI, vIPIDevol, vLiq, vNF,
                 vOrig, vOutro, vPIS, vPag, vProd, vST, vSeg, vTotTrib);
        XML_EACH(ELEMENT, vUnCom, vUnTrib, verAplic, verProc, vol, xBairro, xCpl, xEnder, xFant, xLgr, xMotivo, xMun,
                 xNome, xPais, xProd);
    }

    // Parsed apart from the bound document, so nothing that the binding adds to its own tree can
    // appear here.
    XmlDocument reference;
    int values = 0;
};

TEST(Samples, EveryValueReadsTheSameThroughTheBindingAndThroughXPath)
{
    REQUIRE_SHARED("fiscal/samples");
    for (const char* name : {"nfe-3-items.xml", "nfe-21-items.xml", "nfe-41-items.xml"}) {
        SCOPED_TRACE(name);
        const QString path = JoinPath(SharedPath("fiscal/samples"), name);
        TXMLDocument document;
        document.LoadFromFile(path);
        // The file is read a second time for the XPath side.
        Walk walk{XmlDocument::Load(ReadFile(path))};

        walk.Read(GetnfeProc(document), "/*");

        // Expects one value for each attribute and for each element without child elements. A
        // childless element with an Algorithm, such as DigestMethod, is left out, as it gives its
        // attribute and no text of its own.
        EXPECT_EQ(walk.values, std::ssize(walk.reference.SelectAll("//@* | //*[not(*)][not(@Algorithm)]")));
    }
}

} // namespace
