#include "componentes/cte/CTeXml.h"

#include "componentes/kit/KitTexto.h"

#include "componentes/cte/CTeException.h"
#include "componentes/cte/CTeUtils.h"
#include "componentes/kit/KitXPath.h"

#include <QRegularExpression>
#include <QStringList>

namespace cte {

void ConverterBrEmQuebraLinha(QString& texto)
{
    texto.replace("<br>", "\n");
}

QString NormalizarLinhasXml(const QString& texto)
{
    QString resultado;
    for (QString linha : texto.split(QRegularExpression("\r\n|\r|\n"))) {
        linha = linha.trimmed();
        if (!linha.isEmpty() && !linha.startsWith('<'))
            linha.prepend(' ');
        resultado += linha + "\r\n";
    }
    return resultado;
}

QString CompactarXml(const QString& texto)
{
    return NormalizarLinhasXml(texto).remove('\n').remove('\r').remove('\t');
}

QString FormatarXml(const QString& texto)
{
    QString resultado = CompactarXml(texto).replace("><", ">\n<");
    ConverterBrEmQuebraLinha(resultado);
    if (!XmlBemFormado(resultado))
        return resultado;
    TKitXPath documento;
    documento.SetXml(resultado);
    return documento.Xml();
}

void ValidarChavesNFeDoCTe(const QString& xml, const QString& pastaLogErro)
{
    TKitXPath documento;
    documento.SetXml(xml);
    documento.SelectNodes("//*[local-name()=\"infCte\"]//*[local-name()=\"infCTeNorm\"]//*[local-name()=\"infDoc\"]"
                          "//*[local-name()=\"infNFe\"]//*[local-name()=\"chave\"]");
    QStringList invalidas;
    for (const XmlNode& no : documento.SelectedNodes)
        if (!ChaveNFeTransportadaValida(no.Text(), pastaLogErro))
            invalidas << no.Text();
    if (!invalidas.isEmpty())
        throw EKitCTeException(
            CreateFmt,
            QString("O arquivo contém 1 ou mais NFe´s transportadas com chave inválida: %1").arg(invalidas.join(',')),
            pastaLogErro);
}

bool CteIsCancelado(const QString& aChaveCte, const QString& aXML)
{
    return std::ranges::any_of(ExtrairElementos("infEvento", aXML), [&](const QString& evento) {
        return ExtrairValorTag("chCTe", evento) == aChaveCte && ExtrairValorTag("tpEvento", evento) == "110111";
    });
}

} // namespace cte
