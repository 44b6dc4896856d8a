#include "host/sefaz/RegrasNFe.h"

#include "componentes/kit/KitTexto.h"
#include "platform/xml/Xml.h"

#include <cmath>

namespace {

using Status = AutoridadeLocal::Status;
using Recusa = std::optional<Status>;

/// A decimal of the layout as a whole number of its smallest unit, 10^-casas; the schema has bounded its digits.
qint64 Unidades(const QString& texto, int casas)
{
    const qsizetype ponto = texto.indexOf('.');
    const QString fracao = ponto < 0 ? QString() : texto.mid(ponto + 1);
    qint64 valor = (ponto < 0 ? texto : texto.left(ponto)).toLongLong();
    for (int casa = 0; casa < casas; ++casa)
        valor = valor * 10 + (casa < fracao.size() ? fracao[casa].digitValue() : 0);
    return valor;
}

/// A value in cents; an element that is not there is worth nothing.
qint64 Centavos(const XmlNode& valor)
{
    return Unidades(valor.Text().trimmed(), 2);
}

/// The key is the issuer's state, the year and month of the issue, the issuer's CNPJ (or its CPF, with zeros before
/// it), the model, series and number, the form of issue, the note's code and the check digit of all that.
Recusa ChaveDeAcesso(const XmlNode& inf)
{
    const XmlNode ide = inf.Child("ide");
    const XmlNode emitente = inf.Child("emit");
    const auto campo = [&ide](const char* nome, int largura) {
        return ide.Child(nome).Text().trimmed().rightJustified(largura, '0');
    };
    const QString emissao = ide.Child("dhEmi").Text().trimmed();
    const QString documento = (emitente.Child("CNPJ") ? emitente.Child("CNPJ") : emitente.Child("CPF")).Text();
    const QString composta = campo("cUF", 2) + emissao.mid(2, 2) + emissao.mid(5, 2) +
                             documento.trimmed().rightJustified(14, '0') + campo("mod", 2) + campo("serie", 3) +
                             campo("nNF", 9) + campo("tpEmis", 1) + campo("cNF", 8) + campo("cDV", 1);
    const QString chave = inf.Attribute("Id").mid(3);
    if (chave != composta)
        return Status{"502", "Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos "
                             "correspondentes"};
    if (QString::number(DigitoModulo11(chave.left(43), 9)) != chave.right(1))
        return Status{"253", "Rejeição: Digito Verificador da chave de acesso composta inválida"};
    return std::nullopt;
}

/// The destination that the note declares (internal, interstate, abroad) against the state of its recipient. A sale
/// made in person may go to a consumer from elsewhere and still be internal.
Recusa LocalDeDestino(const XmlNode& inf, const QString& ufEmitente, const QString& ufDestino)
{
    const XmlNode ide = inf.Child("ide");
    const QString idDest = ide.Child("idDest").Text();
    if (ufDestino.isEmpty())
        return std::nullopt;
    if (idDest == "1" && ufDestino != ufEmitente && ide.Child("indPres").Text() != "1")
        return Status{"773", "Rejeição: Operação Interna e UF de destino difere da UF do emitente"};
    if (idDest == "2" && ufDestino == "EX")
        return Status{"771", "Rejeição: Operação Interestadual e UF de destino com EX"};
    if (idDest == "2" && ufDestino == ufEmitente)
        return Status{"772", "Rejeição: Operação Interestadual e UF de destino igual à UF do emitente"};
    if (idDest == "3" && ufDestino != "EX")
        return Status{"727", "Rejeição: Operação com Exterior e UF diferente de EX"};
    return std::nullopt;
}

/// An entry's CFOP begins with 1, 2 or 3 and an exit's with 5, 6 or 7; after the direction, the first digit says
/// within the state, to another state or abroad. An internal CFOP may serve a recipient of another state who pays
/// no ICMS, as a consumer does.
Recusa Cfop(const QString& cfop, const QString& tpNF, const QString& ufEmitente, const QString& ufDestino,
            bool contribuinte)
{
    const int digito = cfop.isEmpty() ? 0 : cfop[0].digitValue();
    const bool entrada = digito >= 1 && digito <= 3;
    if (tpNF == "1" && entrada)
        return Status{"518", "Rejeição: CFOP de entrada para NF-e de saída"};
    if (tpNF == "0" && !entrada)
        return Status{"519", "Rejeição: CFOP de saída para NF-e de entrada"};
    if (ufDestino.isEmpty())
        return std::nullopt;
    const int ambito = entrada ? digito : digito - 4;
    if (ambito == 3 && ufDestino != "EX")
        return Status{"520", "Rejeição: CFOP de Operação com Exterior e UF destinatário difere de EX"};
    if (ambito == 1 && ufDestino != ufEmitente && contribuinte)
        return entrada ? Status{"522", "Rejeição: CFOP de Operação Estadual e UF emitente difere da UF remetente para "
                                       "remetente contribuinte do ICMS."}
                       : Status{"521", "Rejeição: CFOP de Operação Estadual e UF do emitente difere da UF do "
                                       "destinatário para destinatário contribuinte do ICMS."};
    if (ambito != 1 && ufDestino == ufEmitente)
        return Status{"523", "Rejeição: CFOP não é de Operação Estadual e UF emitente igual a UF destinatário."};
    return std::nullopt;
}

/// The value of each product must be its quantity times its unit value, within a cent, both commercially and for
/// the tax.
Recusa ValorDoProduto(const XmlNode& prod)
{
    const auto difere = [&prod](const char* quantidade, const char* unitario) {
        const double produto = prod.Child(quantidade).Text().toDouble() * prod.Child(unitario).Text().toDouble();
        return std::abs(produto - prod.Child("vProd").Text().toDouble()) > 0.01 + 1e-9;
    };
    if (difere("qCom", "vUnCom"))
        return Status{"629", "Rejeição: Valor do Produto difere do produto Valor Unitário de Comercialização e "
                             "Quantidade Comercial"};
    if (difere("qTrib", "vUnTrib"))
        return Status{"630", "Rejeição: Valor do Produto difere do produto Valor Unitário de Tributação e "
                             "Quantidade Tributável"};
    return std::nullopt;
}

/// An issuer of the simplified regime (or an individual micro-entrepreneur) states its items' ICMS by CSOSN, any
/// other by CST. The ICMS that a group states is its base times its rate, within a cent, except under a deferral,
/// which states the part deferred.
Recusa SituacaoTributaria(const XmlNode& icms, const QString& crt)
{
    const std::vector<XmlNode> grupos = icms.Children();
    if (grupos.empty())
        return std::nullopt;
    const XmlNode& grupo = grupos.front();
    const bool simples = crt == "1" || crt == "4";
    const bool csosn = grupo.LocalName().startsWith("ICMSSN");
    if (simples && !csosn)
        return Status{"590", "Rejeição: Informado CST para emissor do Simples Nacional (CRT=1)"};
    if (!simples && csosn)
        return Status{"591",
                      "Rejeição: Informado CSOSN para emissor que não é do Simples Nacional (CRT diferente de 1)"};
    if (grupo.LocalName() != "ICMS51" && grupo.Child("vBC") && grupo.Child("pICMS") && grupo.Child("vICMS")) {
        // Cents times a rate of four decimals, against cents in millionths of a cent.
        const __int128 calculado = __int128(Centavos(grupo.Child("vBC"))) * Unidades(grupo.Child("pICMS").Text(), 4);
        const __int128 diferenca = __int128(Centavos(grupo.Child("vICMS"))) * 1'000'000 - calculado;
        if (diferenca > 1'000'000 || diferenca < -1'000'000)
            return Status{"528", "Rejeição: Valor do ICMS difere do produto BC e Alíquota"};
    }
    return std::nullopt;
}

/// Each item on its own, in the order of its fields: its CFOP, its values, its ICMS.
Recusa Item(const XmlNode& det, const XmlNode& inf, const QString& ufEmitente, const QString& ufDestino)
{
    const XmlNode prod = det.Child("prod");
    const bool contribuinte = inf.Child("dest").Child("indIEDest").Text() == "1";
    if (Recusa recusa =
            Cfop(prod.Child("CFOP").Text(), inf.Child("ide").Child("tpNF").Text(), ufEmitente, ufDestino, contribuinte))
        return recusa;
    if (Recusa recusa = ValorDoProduto(prod))
        return recusa;
    if (const XmlNode icms = det.Child("imposto").Child("ICMS"))
        return SituacaoTributaria(icms, inf.Child("emit").Child("CRT").Text());
    return std::nullopt;
}

qint64 DoIcms(const XmlNode& det, const char* campo)
{
    return Centavos(det.Child("imposto").Child("ICMS").Find(campo));
}

qint64 DoProduto(const XmlNode& det, const char* campo)
{
    return Centavos(det.Child("prod").Child(campo));
}

/// PIS and COFINS add up over the items taxed by ICMS, not over the services, whose total is ISSQN's.
qint64 SujeitoAoIcms(const XmlNode& det, const char* grupo, const char* campo)
{
    const XmlNode imposto = det.Child("imposto");
    return imposto.Child("ICMS") ? Centavos(imposto.Child(grupo).Find(campo)) : 0;
}

/// A total of ICMSTot, the authority's refusal when it is not the sum of its items, and each item's part of it.
struct Soma {
    const char* total;
    Status recusa;
    qint64 (*item)(const XmlNode& det);
};

const Soma Somas[] = {
    {"vBC",
     {"531", "Rejeição: Total da BC ICMS difere do somatório dos itens"},
     [](const XmlNode& det) { return DoIcms(det, "vBC"); }},
    {"vICMS",
     {"532", "Rejeição: Total do ICMS difere do somatório dos itens"},
     [](const XmlNode& det) { return DoIcms(det, "vICMS"); }},
    {"vICMSDeson",
     {"795", "Rejeição: Total do ICMS desonerado difere do somatório dos itens"},
     [](const XmlNode& det) { return DoIcms(det, "vICMSDeson"); }},
    {"vFCP",
     {"861", "Rejeição: Total do FCP difere do somatório dos itens"},
     [](const XmlNode& det) { return DoIcms(det, "vFCP"); }},
    {"vBCST",
     {"533", "Rejeição: Total da BC ICMS-ST difere do somatório dos itens"},
     [](const XmlNode& det) { return DoIcms(det, "vBCST"); }},
    {"vST",
     {"534", "Rejeição: Total do ICMS-ST difere do somatório dos itens"},
     [](const XmlNode& det) { return DoIcms(det, "vICMSST"); }},
    {"vFCPST",
     {"862", "Rejeição: Total do FCP ST difere do somatório dos itens"},
     [](const XmlNode& det) { return DoIcms(det, "vFCPST"); }},
    {"vFCPSTRet",
     {"863", "Rejeição: Total do FCP ST retido anteriormente difere do somatório dos itens"},
     [](const XmlNode& det) { return DoIcms(det, "vFCPSTRet"); }},
    // Only the items whose value makes up the note's, and no service.
    {"vProd",
     {"564", "Rejeição: Total do Produto / Serviço difere do somatório dos itens"},
     [](const XmlNode& det) {
         const bool compoe = det.Child("prod").Child("indTot").Text() == "1" && !det.Child("imposto").Child("ISSQN");
         return compoe ? DoProduto(det, "vProd") : 0;
     }},
    {"vFrete",
     {"535", "Rejeição: Total do Frete difere do somatório dos itens"},
     [](const XmlNode& det) { return DoProduto(det, "vFrete"); }},
    {"vSeg",
     {"536", "Rejeição: Total do Seguro difere do somatório dos itens"},
     [](const XmlNode& det) { return DoProduto(det, "vSeg"); }},
    {"vDesc",
     {"537", "Rejeição: Total do Desconto difere do somatório dos itens"},
     [](const XmlNode& det) { return DoProduto(det, "vDesc"); }},
    {"vII",
     {"601", "Rejeição: Total do II difere do somatório dos itens"},
     [](const XmlNode& det) { return Centavos(det.Child("imposto").Child("II").Child("vII")); }},
    {"vIPI",
     {"538", "Rejeição: Total do IPI difere do somatório dos itens"},
     [](const XmlNode& det) { return Centavos(det.Child("imposto").Child("IPI").Find("vIPI")); }},
    {"vIPIDevol",
     {"864", "Rejeição: Total do IPI devolvido difere do somatório dos itens"},
     [](const XmlNode& det) { return Centavos(det.Child("impostoDevol").Find("vIPIDevol")); }},
    {"vPIS",
     {"602", "Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ICMS"},
     [](const XmlNode& det) { return SujeitoAoIcms(det, "PIS", "vPIS"); }},
    {"vCOFINS",
     {"603", "Rejeição: Total do COFINS difere do somatório dos itens sujeitos ao ICMS"},
     [](const XmlNode& det) { return SujeitoAoIcms(det, "COFINS", "vCOFINS"); }},
    {"vOutro",
     {"604", "Rejeição: Total do vOutro difere do somatório dos itens"},
     [](const XmlNode& det) { return DoProduto(det, "vOutro"); }},
};

/// The note's value: its products less their discounts and the relieved ICMS that they deduct, plus what is charged
/// beside them (ST and its poverty fund, freight, insurance, other costs, import tax, IPI, the IPI returned), the
/// services and the PIS and COFINS withheld that an item adds to the note. An item deducts its relieved ICMS unless it
/// says that it does not.
qint64 ValorDaNota(const XmlNode& total, const std::vector<XmlNode>& itens)
{
    const XmlNode icms = total.Child("ICMSTot");
    const auto de = [&icms](const char* campo) { return Centavos(icms.Child(campo)); };
    qint64 valor = de("vProd") - de("vDesc") - de("vICMSDeson") + de("vST") + de("vFCPST") + de("vFrete") + de("vSeg") +
                   de("vOutro") + de("vII") + de("vIPI") + de("vIPIDevol") +
                   Centavos(total.Child("ISSQNtot").Child("vServ"));
    for (const XmlNode& det : itens) {
        const XmlNode imposto = det.Child("imposto");
        if (imposto.Child("ICMS").Find("indDeduzDeson").Text() == "0")
            valor += DoIcms(det, "vICMSDeson");
        if (imposto.Child("PISST").Child("indSomaPISST").Text() == "1")
            valor += Centavos(imposto.Child("PISST").Child("vPIS"));
        if (imposto.Child("COFINSST").Child("indSomaCOFINSST").Text() == "1")
            valor += Centavos(imposto.Child("COFINSST").Child("vCOFINS"));
    }
    return valor;
}

Recusa Totais(const XmlNode& inf, const std::vector<XmlNode>& itens)
{
    const XmlNode total = inf.Child("total");
    const XmlNode icms = total.Child("ICMSTot");
    for (const Soma& soma : Somas) {
        qint64 somatorio = 0;
        for (const XmlNode& det : itens)
            somatorio += soma.item(det);
        if (somatorio != Centavos(icms.Child(soma.total)))
            return soma.recusa;
    }
    if (ValorDaNota(total, itens) != Centavos(icms.Child("vNF")))
        return Status{"610", "Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF."};
    return std::nullopt;
}

} // namespace

std::optional<AutoridadeLocal::Status> RecusaDaNFe(const QString& nota)
{
    const XmlDocument documento = XmlDocument::Parse(nota);
    const XmlNode inf = documento.Root().Find("infNFe");
    const QString ufEmitente = inf.Child("emit").Child("enderEmit").Child("UF").Text();
    const QString ufDestino = inf.Child("dest").Child("enderDest").Child("UF").Text();
    if (Recusa recusa = ChaveDeAcesso(inf))
        return recusa;
    if (Recusa recusa = LocalDeDestino(inf, ufEmitente, ufDestino))
        return recusa;
    const std::vector<XmlNode> itens = inf.Children("det");
    for (const XmlNode& det : itens)
        if (Recusa recusa = Item(det, inf, ufEmitente, ufDestino))
            return recusa;
    return Totais(inf, itens);
}
