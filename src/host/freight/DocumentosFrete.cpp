// The CT-e and MDF-e that the platform issues, as the authority's schemas accept them, with their printed forms. The
// carrier, the sender, the recipient, the route, the cargo and the truck are those that it was given; the freight is
// what the carrier's table charges for the weight. Without them they are those of a sample load.
#include "host/freight/PlataformaFreteLocal.h"

#include "host/edoc/SituacaoLocal.h"
#include "host/loopback/Assinatura.h"
#include "host/loopback/PdfSimples.h"
#include "platform/core/Format.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

/// A moment of the platform's clock, which reads Brasília's time, as the documents name it, with the zone's offset.
QString DataHora(const QDateTime& emissao)
{
    // The fields are copied one by one as plain numbers, so the zone that the QDateTime carries is
    // ignored and its milliseconds are dropped. The result is then taken to be a time at
    // Brasília's offset.
    const TDateTime brasilia = EncodeDate(emissao.date().year(), emissao.date().month(), emissao.date().day()) +
                               EncodeTime(emissao.time().hour(), emissao.time().minute(), emissao.time().second());
    return BrasiliaDateTime(FromUtcOffset(brasilia, BrasiliaUtcOffsetMinutes));
}

/// An access key of 44 digits: state, year and month, issuer, model, series, number, issue form and code, and the
/// check digit by modulus 11 with weights 2 to 9 from the right.
QString Chave(const QDateTime& emissao, const ParteDoFrete& emitente, int modelo, int serie, int numero)
{
    // With municipality 4204202, model 57, series 1 and number 77 the body has 42, the year and
    // month, the CNPJ, 57, 001, 000000077, 1 and 00000077, 43 digits in all. Padding never
    // shortens, so this length needs a CNPJ of 14 digits, a series of up to three and a number of
    // up to eight. The same number and series in the same month give the same key.
    const QString corpo = emitente.cMun.left(2) + emissao.toString("yyMM") + emitente.cnpj + QString::number(modelo) +
                          QString::number(serie).rightJustified(3, '0') +
                          QString::number(numero).rightJustified(9, '0') + "1" +
                          QString::number(numero).rightJustified(8, '0');
    int soma = 0;
    int peso = 2;
    // Runs from the last digit to the first, and the weight returns to 2 after 9, so the ninth
    // digit from the right weighs 2 again. For the digits 123 alone the sum would be 3×2 + 2×3 +
    // 1×4 = 16.
    for (qsizetype at = corpo.size() - 1; at >= 0; --at) {
        soma += corpo[at].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    // A sum of 16 leaves 5 and gives the digit 6. Remainders of 0 and 1 would give 11 and 10,
    // which do not fit in one digit, so both become 0.
    const int resto = 11 - soma % 11;
    return corpo + QString::number(resto >= 10 ? 0 : resto);
}

/// The firm's identification and its address in the element `endereco`, which the caller closes with the firm.
QString Parte(const ParteDoFrete& parte, const char* endereco)
{
    // An empty value yields no element at all instead of an empty one. Both values are filled in
    // by a single call, so a percent sign in the text is not taken for a marker.
    const auto campo = [](const char* nome, const QString& texto) {
        return texto.isEmpty() ? QString() : QString("<%1>%2</%1>").arg(nome, XmlEscape(texto));
    };
    // The registration and the street number have substitutes, ISENTO and S/N, so those two
    // elements are present even when the firm lacks them. The schema fixes the order of the
    // elements, so new ones must go in at their place.
    return campo("CNPJ", parte.cnpj) + campo("IE", parte.ie.isEmpty() ? "ISENTO" : parte.ie) +
           campo("xNome", parte.nome) + "<" + endereco + ">" + campo("xLgr", parte.xLgr) +
           campo("nro", parte.nro.isEmpty() ? "S/N" : parte.nro) + campo("xBairro", parte.xBairro) +
           campo("cMun", parte.cMun) + campo("xMun", parte.xMun) + campo("CEP", parte.cep) + campo("UF", parte.uf) +
           "</" + endereco + ">";
}

QString Emitente(const ParteDoFrete& emitente)
{
    // The element is left open on purpose: the CT-e adds its CRT before closing it, while the
    // MDF-e closes it straight away.
    return "<emit>" + Parte(emitente, "enderEmit");
}

QString Valor(double valor)
{
    // Two decimals with a point, whatever the machine's regional settings, as the schemas require.
    return QString::number(valor, 'f', 2);
}

/// The driver of that CPF in the carrier's register, which holds the sample company's; the shipper sends no more than
/// the CPF.
QString Condutor(const QString& cpf)
{
    static const std::map<QString, QString> Cadastro{{"52998224725", "João da Silva"},
                                                     {"08527394197", "João Batista Arruda"}};
    // An unknown CPF is no error: the document then names the driver by the CPF itself, so the
    // name is not left empty.
    const auto condutor = Cadastro.find(cpf);
    return condutor != Cadastro.end() ? condutor->second : "Motorista de CPF " + cpf;
}

} // namespace

// Builds the signed XML with its authorisation, makes it known to SituacaoLocal and returns it
// with its printed form. The destinatario of the transport, when given, goes in as it stands and
// must therefore be a complete dest element; the other texts of the load are escaped here.
PlataformaFreteLocal::Documento PlataformaFreteLocal::CTe(int numero, int serie, const QDateTime& emissao,
                                                          const QStringList& chavesNFe, const Transporte& transporte)
{
    const ParteDoFrete& emitente = transporte.emitente;
    const ParteDoFrete& remetente = transporte.remetente;
    const QString chave = Chave(emissao, emitente, 57, serie, numero);
    // Twelve per cent, rounded to the cent: a freight of 250.55 gives 3006.6, rounded to 3007, and
    // so 30.07.
    const double icms = std::round(transporte.valorFrete * 12.0) / 100.0;
    QString notas;
    // One element for each invoice key, in the order given. An empty list leaves infDoc without
    // any.
    for (const QString& nota : chavesNFe)
        notas += "<infNFe><chave>" + XmlEscape(nota) + "</chave></infNFe>";
    // One instant serves as both issue and receipt, so the protocol never precedes the document.
    // In the template below, each arg call fills the lowest markers still open, not those that
    // come first in the text: the key and its code take %1 and %2, the series %3, the number %4,
    // the next call %5 to %11 and the last %12 to %18. A new marker shifts the arguments after it.
    const QString data = DataHora(emissao);
    // Signed as the carrier signs it.
    const QString xml = Assinado(
        QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" "
                "versao=\"4.00\"><CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte versao=\"4.00\" "
                "Id=\"CTe%1\"><ide><cUF>%12</cUF><cCT>%2</cCT><CFOP>%8</CFOP><natOp>Prestação de serviço de "
                "transporte</natOp><mod>57</mod><serie>%3</serie><nCT>%4</nCT><dhEmi>%5</dhEmi><tpImp>1</tpImp>"
                "<tpEmis>1</tpEmis><cDV>%6</cDV><tpAmb>2</tpAmb><tpCTe>0</tpCTe><procEmi>0</procEmi><verProc>1.0"
                "</verProc><cMunEnv>%13</cMunEnv><xMunEnv>%14</xMunEnv><UFEnv>%15</UFEnv><modal>01</modal>"
                "<tpServ>0</tpServ><cMunIni>%16</cMunIni><xMunIni>%17</xMunIni><UFIni>%18</UFIni><cMunFim>"
                "%9</cMunFim><xMunFim>%10</xMunFim><UFFim>%11</UFFim><retira>1</retira><indIEToma>1"
                "</indIEToma><toma3><toma>0</toma></toma3></ide><compl><xObs>Veículo %7</xObs></compl>")
            .arg(chave, chave.mid(35, 8))
            .arg(serie)
            .arg(numero)
            .arg(data, chave.right(1), XmlEscape(transporte.placa),
                 // A service that ends in another state than it starts in is an interstate one.
                 transporte.ufFim == remetente.uf ? "5353" : "6353", XmlEscape(transporte.cMunFim),
                 XmlEscape(transporte.xMunFim), XmlEscape(transporte.ufFim))
            .arg(chave.left(2), XmlEscape(emitente.cMun), XmlEscape(emitente.xMun), XmlEscape(emitente.uf),
                 XmlEscape(remetente.cMun), XmlEscape(remetente.xMun), XmlEscape(remetente.uf)) +
        Emitente(emitente) + "<CRT>3</CRT></emit><rem>" + Parte(remetente, "enderReme") + "</rem>" +
        (transporte.destinatario.isEmpty()
             ? QString("<dest><CNPJ>11444777000161</CNPJ><IE>254000123</IE><xNome>Mercado Bom Preço &amp; Filhos"
                       "</xNome><enderDest><xLgr>Rua Cuiabá</xLgr><nro>120</nro><xBairro>Efapi</xBairro><cMun>4204202"
                       "</cMun><xMun>Chapecó</xMun><CEP>89809000</CEP><UF>SC</UF></enderDest></dest>")
             : transporte.destinatario) +
        "<vPrest><vTPrest>" + Valor(transporte.valorFrete) + "</vTPrest><vRec>" + Valor(transporte.valorFrete) +
        "</vRec><Comp><xNome>Frete peso</xNome><vComp>" + Valor(transporte.valorFrete) +
        "</vComp></Comp></vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>" + Valor(transporte.valorFrete) +
        "</vBC><pICMS>12.00</pICMS><vICMS>" + Valor(icms) +
        "</vICMS></ICMS00></ICMS></imp><infCTeNorm><infCarga><vCarga>" +
        QString::number(transporte.valorCarga, 'f', 2) + "</vCarga><proPred>" + XmlEscape(transporte.produto) +
        "</proPred><infQ><cUnid>01</cUnid><tpMed>PESO BRUTO</tpMed><qCarga>" +
        QString::number(transporte.pesoCarga, 'f', 4) + "</qCarga></infQ></infCarga><infDoc>" + notas +
        "</infDoc><infModal versaoModal=\"4.00\"><rodo><RNTRC>" +
        (emitente.rntrc.size() == 8 ? emitente.rntrc : QString("ISENTO")) +
        "</RNTRC></rodo></infModal>"
        "</infCTeNorm></infCte><infCTeSupl><qrCodCTe>https://dfe-portal.svrs.rs.gov.br/cte/qrCode?chCTe=" +
        chave + "&amp;tpAmb=2</qrCodCTe></infCTeSupl>" +
        "</CTe><protCTe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SVRS202612</verAplic><chCTe>" + chave +
        "</chCTe><dhRecbto>" + data + "</dhRecbto><nProt>3422600001" + QString::number(numero).rightJustified(5, '0') +
        "</nProt><digVal/><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e"
        "</xMotivo></infProt></protCTe></cteProc>");
    // The carrier's authority authorised it, and answers for it so.
    SituacaoLocal::Conhecer(xml);
    // The printed lines use the same key, number and value as the XML, so the two forms agree.
    const QStringList dacte{"DACTE - Documento Auxiliar do Conhecimento de Transporte Eletronico",
                            QString("CT-e %1 serie %2").arg(numero).arg(serie),
                            "Chave de acesso " + chave,
                            "Emitente " + emitente.nome,
                            "Remetente " + remetente.nome,
                            "Valor do servico " + Valor(transporte.valorFrete)};
    // The values follow the order in which Documento declares its fields. The place of delivery
    // and the sender are kept with the CT-e, whereas MDFe leaves those fields at their defaults.
    return {numero,
            serie,
            chave,
            emissao.toString("dd/MM/yyyy HH:mm:ss"),
            "Autorizada",
            xml.toUtf8(),
            PdfSimples(dacte),
            {},
            transporte.valorCarga,
            transporte.pesoCarga,
            transporte.cMunFim,
            transporte.xMunFim,
            transporte.ufFim,
            remetente};
}

// Groups CT-es under the places where they are unloaded. The total qCTe counts chavesCTe, but the
// keys listed come from the unloadings, so a caller that gives its own must put the same keys in
// both.
PlataformaFreteLocal::Documento PlataformaFreteLocal::MDFe(int numero, int serie, const QStringList& chavesCTe,
                                                           const QDateTime& emissao, const Transporte& transporte)
{
    const ParteDoFrete& emitente = transporte.emitente;
    const ParteDoFrete& remetente = transporte.remetente;
    const QString chave = Chave(emissao, emitente, 58, serie, numero);
    const QString data = DataHora(emissao);
    std::vector<DescargaDaCarga> descargas = transporte.descargas;
    // Without unloadings, the whole load goes to the transport's destination with every key. The
    // list is a copy so that this entry can be added, and it is never empty afterwards, which the
    // call to back() below depends on.
    if (descargas.empty())
        descargas.push_back({transporte.cMunFim, transporte.xMunFim, transporte.ufFim, chavesCTe});
    QString municipios;
    // One block for each unloading, in the order given and without merging repeated towns. The
    // order matters, as the last one supplies the final state: unloadings in PR and then SC make
    // UFFim SC.
    for (const DescargaDaCarga& descarga : descargas) {
        municipios += "<infMunDescarga><cMunDescarga>" + XmlEscape(descarga.cMun) + "</cMunDescarga><xMunDescarga>" +
                      XmlEscape(descarga.xMun) + "</xMunDescarga>";
        for (const QString& cte : descarga.chavesCTe)
            municipios += "<infCTe><chCTe>" + XmlEscape(cte) + "</chCTe></infCTe>";
        municipios += "</infMunDescarga>";
    }
    // The states crossed keep their order, and none gives an empty text. The result is already
    // XML, so it enters the template unescaped. The carrier's RNTRC is likewise left out unless it
    // has eight characters, where the CT-e writes ISENTO.
    QString percurso;
    for (const QString& uf : transporte.percurso)
        percurso += "<infPercurso><UFPer>" + XmlEscape(uf) + "</UFPer></infPercurso>";
    // Signed as the carrier signs it.
    const QString xml = Assinado(
        QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<mdfeProc xmlns=\"http://www.portalfiscal.inf.br/mdfe\" "
                "versao=\"3.00\"><MDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\"><infMDFe versao=\"3.00\" "
                "Id=\"MDFe%1\"><ide><cUF>%9</cUF><tpAmb>2</tpAmb><tpEmit>1</tpEmit><mod>58</mod><serie>%3</serie>"
                "<nMDF>%4</nMDF><cMDF>%2</cMDF><cDV>%6</cDV><modal>1</modal><dhEmi>%5</dhEmi><tpEmis>1</tpEmis>"
                "<procEmi>0</procEmi><verProc>1.0</verProc><UFIni>%10</UFIni><UFFim>%7</UFFim><infMunCarrega>"
                "<cMunCarrega>%11</cMunCarrega><xMunCarrega>%12</xMunCarrega></infMunCarrega>%8</ide>")
            .arg(chave, chave.mid(35, 8))
            .arg(serie)
            .arg(numero)
            .arg(data, chave.right(1), XmlEscape(descargas.back().uf), percurso, chave.left(2), XmlEscape(remetente.uf),
                 XmlEscape(remetente.cMun), XmlEscape(remetente.xMun)) +
        Emitente(emitente) + "</emit><infModal versaoModal=\"3.00\"><rodo>" +
        (emitente.rntrc.size() == 8 ? "<infANTT><RNTRC>" + emitente.rntrc + "</RNTRC></infANTT>" : QString()) +
        "<veicTracao><placa>" + XmlEscape(transporte.placa) + "</placa><tara>15000</tara><condutor><xNome>" +
        XmlEscape(Condutor(transporte.cpfMotorista)) + "</xNome><CPF>" + XmlEscape(transporte.cpfMotorista) +
        "</CPF></condutor><tpRod>03</tpRod><tpCar>02</tpCar><UF>" + XmlEscape(transporte.ufPlaca) +
        "</UF></veicTracao></rodo></infModal><infDoc>" + municipios + "</infDoc><tot><qCTe>" +
        QString::number(chavesCTe.size()) + "</qCTe><vCarga>" + QString::number(transporte.valorCarga, 'f', 2) +
        "</vCarga><cUnid>01</cUnid><qCarga>" + QString::number(transporte.pesoCarga, 'f', 4) +
        "</qCarga></tot></infMDFe><infMDFeSupl>"
        "<qrCodMDFe>https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=" +
        chave + "&amp;tpAmb=2</qrCodMDFe></infMDFeSupl>" +
        "</MDFe><protMDFe versao=\"3.00\"><infProt><tpAmb>2</tpAmb><verAplic>SVRS202612</verAplic><chMDFe>" + chave +
        "</chMDFe><dhRecbto>" + data + "</dhRecbto><nProt>9422600000" + QString::number(numero).rightJustified(5, '0') +
        "</nProt><digVal/><cStat>100</cStat><xMotivo>Autorizado o uso do MDF-e"
        "</xMotivo></infProt></protMDFe></mdfeProc>");
    const QStringList damdfe{"DAMDFE - Documento Auxiliar do Manifesto Eletronico de Documentos Fiscais",
                             QString("MDF-e %1 serie %2").arg(numero).arg(serie), "Chave de acesso " + chave,
                             "Emitente " + emitente.nome};
    // Ends before the delivery place and the sender, which a manifest does not record here since
    // it may have several unloadings.
    return {numero,
            serie,
            chave,
            emissao.toString("dd/MM/yyyy HH:mm:ss"),
            "Autorizado",
            xml.toUtf8(),
            PdfSimples(damdfe),
            {},
            transporte.valorCarga,
            transporte.pesoCarga};
}

// The minimum is applied before rounding, so light loads and a weight of zero pay FreteMinimo.
// Above it, the product is rounded to the cent: 187.456 becomes 187.46, the precision at which the
// CT-e writes the value.
double PlataformaFreteLocal::Frete(double pesoBruto)
{
    return std::round(std::max(FreteMinimo, pesoBruto * FretePorKg) * 100.0) / 100.0;
}
