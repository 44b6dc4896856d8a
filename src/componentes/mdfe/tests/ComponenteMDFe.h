// What the tests of the MDF-e component share: the component as the console sets it up against the authority on this
// machine, a manifest of a road trip, and the outside judges of what it writes.
#pragma once

#include "componentes/kit/KitTexto.h"
#include "componentes/mdfe/KitMDFe.h"
#include "componentes/mdfe/MDFeUtils.h"
#include "host/sefaz/MdfeLocal.h"
#include "platform/core/Files.h"
#include "testing/Judges.h"
#include "testing/Paths.h"
#include "testing/Peers.h"
#include "testing/SharedData.h"
#include "testing/Test.h"

namespace mdfe::teste {

inline const QString Emitente = "11222333000181";

/// The key of the manifest of that number.
inline QString ChaveDoManifesto(int numero = 77)
{
    return MontarChaveMDFe("41", "2024-12-10T08:00:00-03:00", Emitente, "58", "1", QString::number(numero), "1",
                           "12345678");
}

/// The data of a manifest from Curitiba to São Paulo, by road, with one NF-e; `emitente` is the issuer's name.
inline QString InfMDFe(int numero = 77, const QString& emitente = "FRIGORIFICO BOA CARNE LTDA")
{
    const QString chave = ChaveDoManifesto(numero);
    return "<infMDFe versao=\"3.00\" Id=\"MDFe" + chave +
           "\"><ide><cUF>41</cUF><tpAmb>2</tpAmb><tpEmit>2</tpEmit><mod>58</mod><serie>1</serie><nMDF>" +
           QString::number(numero) + "</nMDF><cMDF>12345678</cMDF><cDV>" + chave.right(1) +
           "</cDV><modal>1</modal><dhEmi>2024-12-10T08:00:00-03:00</dhEmi><tpEmis>1</tpEmis><procEmi>0</procEmi>"
           "<verProc>1.0</verProc><UFIni>PR</UFIni><UFFim>SP</UFFim><infMunCarrega><cMunCarrega>4106902</cMunCarrega>"
           "<xMunCarrega>CURITIBA</xMunCarrega></infMunCarrega></ide><emit><CNPJ>" +
           Emitente + "</CNPJ><IE>1234567890</IE><xNome>" + emitente +
           "</xNome><enderEmit><xLgr>RODOVIA DO BOI</xLgr><nro>100</nro><xBairro>INDUSTRIAL</xBairro><cMun>4106902"
           "</cMun><xMun>CURITIBA</xMun><UF>PR</UF></enderEmit></emit><infModal versaoModal=\"3.00\"><rodo><infANTT>"
           "<RNTRC>12345678</RNTRC></infANTT><veicTracao><placa>ABC1D23</placa><tara>8000</tara><condutor><xNome>JOAO "
           "DA SILVA</xNome><CPF>52998224725</CPF></condutor><tpRod>03</tpRod><tpCar>02</tpCar><UF>PR</UF>"
           "</veicTracao></rodo></infModal><infDoc><infMunDescarga><cMunDescarga>3550308</cMunDescarga><xMunDescarga>"
           "SAO PAULO</xMunDescarga><infNFe><chNFe>35240511222333000181550010000000011876543216</chNFe></infNFe>"
           "</infMunDescarga></infDoc><tot><qNFe>1</qNFe><vCarga>18412.50</vCarga><cUnid>01</cUnid><qCarga>512.3000"
           "</qCarga></tot></infMDFe>";
}

/// xmllint's verdict against a published MDF-e schema.
inline testing::AssertionResult AceitoPeloEsquema(const QString& esquema, const QString& xml)
{
    const QString arquivo = TestPath(esquema + ".xml");
    WriteTextFile(arquivo, xml, Encoding::Utf8);
    return SchemaAccepts(arquivo, SharedPath("fiscal/schemas/mdfe/" + esquema));
}

/// xmlsec1's verdict on the signature of the element of that name, in a file.
inline testing::AssertionResult BemAssinado(const QString& arquivo, const QString& elemento)
{
    return SignatureAccepts(arquivo, elemento);
}

class ComponenteMDFe : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal/schemas/mdfe");
        TrustPeers();
        mdfe.AtualizarArquivoServidores = false;
        mdfe.LoadConfig(sefaz.Instalar(TestPath("mdfe"), Emitente, "PR", "s3nha"));
        mdfe.CNPJ = Emitente;
        mdfe.SetUF("PR");
        mdfe.OnProgress = [this](const QString& texto) { progresso << texto; };
    }

    QString UltimoPedido() const
    {
        const auto pedidos = sefaz.Peer().Requests();
        return pedidos.empty() ? QString() : pedidos.back().Text();
    }

    /// Signs and sends the manifest of that number, which the authority authorises.
    QString Autorizado(int numero = 77)
    {
        const QString resposta = mdfe.EnviarMDFeSincrono(mdfe.AssinarMDFe(InfMDFe(numero)));
        EXPECT_CONTAINS(resposta, "<cStat>100</cStat>");
        return ExtrairValorTag("nProt", resposta);
    }

    mutable MdfeLocal sefaz{SharedPath("fiscal/schemas/mdfe")};
    TKitMDFe mdfe;
    QStringList progresso;
};

} // namespace mdfe::teste
