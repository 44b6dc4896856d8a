// The import screen made as the list makes it, on one of the supplier samples, not yet shown.
#pragma once

#include "componentes/kit/KitGovUtils.h"
#include "host/edoc/SituacaoLocal.h"
#include "host/loopback/Assinatura.h"
#include "platform/core/DateTime.h"
#include "platform/core/Files.h"
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "testing/Paths.h"
#include "testing/SharedData.h"

#include <QDateTime>
#include <QRegularExpression>

/// The issue of the published sample NF-e 1687 (dhEmi 2018-08-16T16:28:18-03:00), as this machine's clock reads that
/// instant: what the distribution's summary keeps of it.
inline TDateTime EmissaoDaAmostra()
{
    return *TKitGovUtils::MomentoLocal("2018-08-16T16:28:18-03:00");
}

/// When the authority received a document written for a test: two minutes after its issue, in its zone, or now if that
/// is earlier, but never before the issue; a minute ago in Brasília, for one that names no moment of issue.
inline QString Recebimento(const QString& xml)
{
    const TDateTime brasilia = NowAt(-180);
    const QDateTime agora(QDate(brasilia.Year(), brasilia.Month(), brasilia.Day()),
                          QTime(brasilia.Hour(), brasilia.Minute(), brasilia.Second()), Qt::OffsetFromUTC, -3 * 3600);
    const QString dhEmi = QRegularExpression("<dhEmi>([^<]*)</dhEmi>").match(xml).captured(1);
    QDateTime emissao = QDateTime::fromString(dhEmi, Qt::ISODate);
    if (!emissao.isValid())
        return agora.addSecs(-60).toString(Qt::ISODate);
    if (emissao.timeSpec() == Qt::LocalTime)
        emissao.setOffsetFromUtc(-3 * 3600);
    return std::max(emissao, std::min(emissao.addSecs(120), agora))
        .toOffsetFromUtc(emissao.offsetFromUtc())
        .toString(Qt::ISODate);
}

/// The document as the authority authorised it, which its situation query then answers for.
inline QString Conhecida(const QString& processado)
{
    SituacaoLocal::Conhecer(processado);
    return processado;
}

/// A document changed for a test, signed again by its issuer and authorised so: the authority's situation query
/// answers with the new signature's digest.
inline QString Reautorizada(const QString& processado)
{
    return Conhecida(Assinado(processado));
}

/// A document written for a test, as the authority hands it back: signed by its issuer, with the protocol that
/// authorises its own key and names its signature's digest, in homologation unless `ambiente` says otherwise. The
/// authority knows it so.
inline QString Autorizada(const QString& xml, const QString& cStat = "100", const QString& ambiente = "2")
{
    const bool cte = xml.contains("<cteProc");
    const QString prot = cte ? "CTe" : "NFe";
    const QString chave = QRegularExpression("Id=\"" + prot + "([0-9]{44})\"").match(xml).captured(1);
    const QString versao = QRegularExpression("versao=\"([0-9.]+)\"").match(xml).captured(1);
    const QString protocolo = "<prot" + prot + " versao=\"" + versao + "\"><infProt><tpAmb>" + ambiente +
                              "</tpAmb><ch" + prot + ">" + chave + "</ch" + prot + "><dhRecbto>" + Recebimento(xml) +
                              "</dhRecbto><nProt>135" + chave.mid(2, 2) + "0000000" + chave.mid(29, 5) +
                              "</nProt><digVal/><cStat>" + cStat +
                              "</cStat><xMotivo>Autorizado o uso</xMotivo></infProt></prot" + prot + ">";
    QString texto = xml;
    return Conhecida(
        Assinado(texto.replace(cte ? "</cteProc>" : "</nfeProc>", protocolo + (cte ? "</cteProc>" : "</nfeProc>"))));
}

/// A supplier sample as the authority hands it out: the samples' own signatures are not of their content, so each is
/// signed again by its issuer, and the authority knows it so.
inline QString Amostra(const QString& nome)
{
    REQUIRE_SHARED("fiscal/samples/" + nome);
    return Conhecida(Assinado(QString::fromUtf8(ReadFile(SharedPath("fiscal/samples/" + nome)))));
}

inline TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& TelaDaAmostra(const QString& amostra)
{
    auto& tela = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.Create();
    tela.CodigoEmpresa = 1;
    tela.CarregaXML(Amostra(amostra));
    tela.ExecutaWS("NFE");
    tela.nEspecie = "NFE";
    return tela;
}
