/*
 * Fills one DadosItens row for each det element of a note, along with the item's detail rows for
 * batches, vehicles and import declarations. CarregarItens opens the row, CarregarItem parses the
 * element once and passes that reading to the loaders of the groups, and the row is posted after
 * the last of them. The loaders write to the row that is still open, so they belong inside that
 * span. SomarTotaisItens reads back the tax bases that earlier loaders set and adds them to the
 * totals in Dados, so it must stay behind them. The version decides between medicine batches and
 * traceability with imports.
 */
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/NFeUtils.h"
#include "componentes/nfe/danfe/KitNFeDanfeDados.h"
#include "componentes/nfe/danfe/KitNFeDanfeLeitura.h"

#include <cmath>

using namespace danfe;

namespace {

/// An XML number above zero; anything that is no number is not.
bool Positivo(const QString& tag, const QString& texto)
{
    bool numero = false;
    const double valor = ExtrairValorTag(tag, texto).toDouble(&numero);
    return numero && valor > 0;
}

/// A DANFE amount in units of 0.0001: "1.234,5" is 12345000. An empty or invalid text counts 0.
qint64 Unidades(const QString& texto)
{
    // The common form, digits with points between thousands and up to four decimals, is read as it stands; a longer
    // one goes the way of a double, as it always did, lest its last digits come out otherwise.
    qint64 unidades = 0;
    // Stays at -1 until a comma comes; from then on it counts the digits behind it.
    int decimais = -1;
    // The length limit also rules out overflow: even thirteen digits, multiplied by 10000 further
    // down, stay below 10^17, well within a qint64.
    bool simples = !texto.isEmpty() && texto.size() <= 13;
    for (qsizetype i = texto.startsWith('-') ? 1 : 0; simples && i < texto.size(); ++i) {
        const QChar letra = texto[i];
        if (letra >= u'0' && letra <= u'9') {
            unidades = unidades * 10 + (letra.unicode() - u'0');
            // Digits before the comma are free, while a fifth one behind it ends this reading and
            // leaves the text to the double below. The comma branch sets the counter to 0 inside
            // its condition, so a second comma fails there.
            simples = decimais < 0 || ++decimais <= 4;
        } else if (letra == u',')
            simples = decimais < 0 && (decimais = 0) == 0;
        else
            simples = letra == u'.' && decimais < 0;
    }
    // A lone "-" has no digit, and a text that ends in a separator is not in the common form; both
    // go on to the conversion by double, which decides whether they are numbers.
    if (simples && texto.size() > (texto.startsWith('-') ? 1 : 0) && texto.back() != u',' && texto.back() != u'.') {
        // Scales up by the decimals that are missing: "1.234,5" has been read as 12345 with one
        // decimal, so three more factors of ten give 12345000.
        for (int falta = 4 - std::max(decimais, 0); falta > 0; --falta)
            unidades *= 10;
        return texto.startsWith('-') ? -unidades : unidades;
    }
    bool numero = false;
    const double valor = QString(texto).remove('.').replace(',', '.').toDouble(&numero);
    return numero ? std::llround(valor * 10000) : 0;
}

/// "#,##0.00" in the Brazilian form.
QString ComoMontante(qint64 unidades)
{
    // Rounds to cents with halves going away from zero, since integer division cuts toward zero:
    // 12345650 becomes 123457, shown as "1.234,57", and -50 becomes -1 cent.
    const qint64 centavos = (unidades >= 0 ? unidades + 50 : unidades - 50) / 100;
    const qint64 inteiros = std::abs(centavos);
    QString texto = QString::number(centavos < 0 ? -(inteiros / 100) : inteiros / 100);
    // Between -0.99 and -0.01 the integer part is 0 and cannot hold the sign, so it is put in
    // front by hand: -50 cents give "-0.50".
    if (centavos < 0 && inteiros < 100)
        texto.prepend(u'-');
    texto += u'.';
    texto += QChar(char16_t(u'0' + inteiros % 100 / 10));
    texto += QChar(char16_t(u'0' + inteiros % 10));
    return TKitNFeDanfeDados::FormatarValor(texto);
}

// Pairs an item field with the field of Dados that sums it. The pointers to the total names are
// also the keys of somas, which compares addresses and not characters, so look a sum up through
// this table and not with another literal of the same text.
const std::pair<const char*, const char*> TotaisDosItens[] = {
    {"ItemBCalcIcms", "TotalItemBCalcIcms"},         {"ItemBCalcPIS", "TotalItemBCalcPIS"},
    {"ItemBCalcCOFINS", "TotalItemBCalcCOFINS"},     {"ItemBCalcIcmsST", "TotalItemBCalcIcmsST"},
    {"ItemBcalcFCP", "TotalItemBcalcFCP"},           {"ItemBcalcFCPST", "TotalItemBcalcFCPST"},
    {"ItemBcalcFCPSTRet", "TotalItemBcalcFCPSTRet"}, {"ItemVBcEfet", "TotalItemVBcEfet"},
    {"ItemVBCSTRet", "TotalItemVBCSTRet"},           {"ItemIIVBC", "TotalItemIIvBC"},
};

// Each pair is the field to fill and the tag to read inside the group. The size must match
// CamposImposto in the class, so a seventh field means changing both arrays and that type.
const std::array<std::pair<const char*, const char*>, 6> ImpostoPIS{{{"ItemVPIS", "vPIS"},
                                                                     {"ItemBCalcPIS", "vBC"},
                                                                     {"ItemAliqPIS", "pPIS"},
                                                                     {"ItemCSTPIS", "CST"},
                                                                     {"ItemQBCProdPIS", "qBCProd"},
                                                                     {"ItemVAliqProdPIS", "vAliqProd"}}};
const std::array<std::pair<const char*, const char*>, 6> ImpostoCOFINS{{{"ItemVCOFINS", "vCOFINS"},
                                                                        {"ItemBCalcCOFINS", "vBC"},
                                                                        {"ItemAliqCOFINS", "pCOFINS"},
                                                                        {"ItemCSTCOFINS", "CST"},
                                                                        {"ItemQBCProdCOFINS", "qBCProd"},
                                                                        {"ItemVAliqProdCOFINS", "vAliqProd"}}};

} // namespace

// Appends to DadosItens without emptying it, so the items of several notes can follow one another.
// The row must be open before CarregarItem runs, because the loaders set fields of the current row
// and add their detail rows to it.
void TKitNFeDanfeDados::CarregarItens(const QString& nota)
{
    static const QString Declaracao = QString(" xmlns=\"%1\"").arg(NamespaceNFe);
    for (QString det : ExtrairElementos("det", nota)) {
        DadosItens.Append();
        // Works on a copy of the element, as the namespace declaration is cut out of it. Without a
        // declaration indexOf gives -1, but the length is then 0 and nothing is removed.
        det.remove(det.indexOf(Declaracao), det.contains(Declaracao) ? Declaracao.size() : 0);
        CarregarItem(det, ExtrairAtributo("det", "nItem", det));
        DadosItens.Post();
    }
}

void TKitNFeDanfeDados::CarregarItem(const QString& recebido, const QString& item)
{
    // The item is read once, without its CDATA marks; its product's groups are taken as they came.
    const LeituraXml det(RemoverCDATA(recebido));
    // Comparing the data pointers first is a shortcut: when the text still shares its buffer with
    // the received one, nothing was taken out and the comparison of the whole text is spared.
    const bool comCDATA = det.Texto().constData() != recebido.constData() && det.Texto() != recebido;
    const LeituraXml::Conteudo prod = det.Procurar("prod");
    // Gives the product's groups of one kind as whole elements, cut from the received text with
    // any CDATA marks still in place. The parsed reading serves as a quick test, so a product
    // without the group costs no further search.
    const auto doProduto = [&](const char* tag) {
        // A group that the product read without CDATA does not have, it did not have as it came.
        if (!comCDATA && !det.Procurar(tag, prod))
            return QStringList();
        return ExtrairElementos(tag, ExtrairValorTag("prod", recebido));
    };
    DadosItens.Set("Item", item);
    // These tags are looked for in the whole item and not in one group. The CST found here is
    // provisional: from vm40 on, the end of this method can replace or clear it.
    for (const auto& [campo, tag] : {std::pair{"ItemCodigo", "cProd"},
                                     {"ItemEAN", "cEAN"},
                                     {"ItemCBarra", "cBarra"},
                                     {"ItemNCM", "NCM"},
                                     {"ItemCEST", "CEST"},
                                     {"ItemPedido", "xPed"},
                                     {"ItemCST", "CST"},
                                     {"ItemEX_TIPI", "EXTIPI"},
                                     {"ItemNumeroPed", "nItemPed"},
                                     {"ItemORIG", "orig"},
                                     {"ItemCFOP", "CFOP"},
                                     {"ItemUnidade", "uCom"},
                                     {"ItemEANTributada", "cEANTrib"},
                                     {"ItemCBarraTributada", "cBarraTrib"},
                                     {"ItemNFCI", "nFCI"}})
        DadosItens.Set(campo, Valor(det, tag));
    // The content is wrapped in its element again because this form of Valor takes a tag and the
    // text that holds it.
    DadosItens.Set("ItemDescricao", Valor("xProd", Agrupar("xProd", det.Valor("xProd"), true)));
    if (ImprimirUnidadeTributada) {
        DadosItens.Set("ItemUnidadeTributada", Valor(det, "uTrib"));
        DadosItens.Set("ItemQuantidadeTributada", Montante(det, "qTrib"));
        DadosItens.Set("ItemVUnitTributado", Montante(det, "vUnTrib"));
    }
    for (const auto& [campo, tag] : {std::pair{"ItemQuantidade", "qCom"},
                                     {"ItemVUnit", "vUnCom"},
                                     {"ItemVTotal", "vProd"},
                                     {"ItemVDesc", "vDesc"},
                                     {"ItemVSeg", "vSeg"},
                                     {"ItemVFrete", "vFrete"},
                                     {"ItemVOutro", "vOutro"},
                                     {"ItemVTotTrib", "vTotTrib"}})
        DadosItens.Set(campo, Montante(det, tag));

    // The medicine set belongs to the versions before 6.0 and the traceability and import sets to
    // the later ones. They are held by pointers that are dereferenced without a test, so these
    // version checks must stay around the calls.
    if (!V60())
        CarregarMedicamentos(doProduto("med"));
    CarregarLoteItem(det);
    CarregarVeiculoNovo(det);

    // The search for the IPI values is bound to this group; the returned-goods values further down
    // are read from the whole item instead.
    const LeituraXml::Conteudo ipi = det.Procurar("IPI");
    DadosItens.Set("ItemAliqIPI", Montante(det, "pIPI", ipi));
    DadosItens.Set("ItemVIPI", Montante(det, "vIPI", ipi));
    for (const auto& [campo, tag] : {std::pair{"ItemClEnq", "clEnq"},
                                     {"ItemCNPJProd", "CNPJProd"},
                                     {"ItemCSelo", "cSelo"},
                                     {"ItemQCelo", "qSelo"},
                                     {"ItemCEnq", "cEnq"}})
        DadosItens.Set(campo, Valor(det, tag, ipi));
    DadosItens.Set("ItemPDevol", Valor(det, "pDevol"));
    DadosItens.Set("ItemVIPIDevol", Valor(det, "vIPIDevol"));

    MontarObsItem(det);
    CarregarIcmsItem(det);
    CarregarImpostoItem("PIS", det, ImpostoPIS);
    CarregarImpostoItem("COFINS", det, ImpostoCOFINS);
    CarregarImpostoImportacaoItem(det);
    // Must come after the ICMS, PIS, COFINS and II loaders, whose base fields it adds up. Called
    // earlier, it would not find this item's bases.
    SomarTotaisItens();

    // Has to follow the loop that set ItemCST. A CSOSN takes the place of the CST, and an item
    // with an ISSQN group ends with the field empty whatever was there, because that test comes
    // last.
    if (Desde(vm40)) {
        if (const QString csosn = Valor(det, "CSOSN"); !csosn.isEmpty())
            DadosItens.Set("ItemCST", csosn);
        if (det.Texto().contains("<ISSQN>"))
            DadosItens.Set("ItemCST", {});
    }
    if (V60()) {
        CarregarRastros(doProduto("rastro"));
        CarregarDeclaracoesImportacao(doProduto("DI"));
    }
}

// Gives one row to each medicine of the open item. The check at the end looks at the visible rows,
// so it has to run while that item is still the current one.
void TKitNFeDanfeDados::CarregarMedicamentos(const QStringList& medicamentos)
{
    for (const QString& med : medicamentos) {
        DadosLotesMedicamento->Append();
        DadosLotesMedicamento->Set("nLote", Valor("nLote", med));
        DadosLotesMedicamento->Set("qLote", Valor("qLote", med));
        DadosLotesMedicamento->Set("dFab", FormatarDataXml(Valor("dFab", med), DiretorioLogErro));
        DadosLotesMedicamento->Set("dVal", FormatarDataXml(Valor("dVal", med), DiretorioLogErro));
        DadosLotesMedicamento->Set("vPMC", Montante("vPMC", med));
        DadosLotesMedicamento->Post();
    }
    // Every item has at least one batch row.
    if (DadosLotesMedicamento->VisibleRows().isEmpty()) {
        DadosLotesMedicamento->Append();
        DadosLotesMedicamento->Post();
    }
}

// Puts batch data into the item's own row, beside the detail rows that hold the batches one by
// one. Batch number and vPMC are set in all versions; from 6.0 on the exemption reason and the
// ANVISA code take the place of quantity and dates. The dates are passed on here without
// FormatarDataXml, unlike those of the detail rows.
void TKitNFeDanfeDados::CarregarLoteItem(const LeituraXml& det)
{
    DadosItens.Set("ItemNLote", Valor(det, "nLote"));
    DadosItens.Set("ItemVPMC", Montante(det, "vPMC"));
    if (V60()) {
        DadosItens.Set("ItemXMotivoIsencao", Valor(det, "xMotivoIsencao"));
        DadosItens.Set("ItemCProdANVISA", Valor(det, "cProdANVISA"));
        return;
    }
    for (const auto& [campo, tag] : {std::pair{"ItemQLote", "qLote"}, {"ItemDFab", "dFab"}, {"ItemDVal", "dVal"}})
        DadosItens.Set(campo, Valor(det, tag));
}

// The counterpart of CarregarMedicamentos from 6.0 on. An item without traceability gets one blank
// row, as one without medicines does there.
void TKitNFeDanfeDados::CarregarRastros(const QStringList& rastros)
{
    for (const QString& rastro : rastros) {
        DadosLotesRastreabilidade->Append();
        for (const char* tag : {"nLote", "qLote", "cAgreg"})
            DadosLotesRastreabilidade->Set(tag, Valor(tag, rastro));
        DadosLotesRastreabilidade->Set("dFab", FormatarDataXml(Valor("dFab", rastro), DiretorioLogErro));
        DadosLotesRastreabilidade->Set("dVal", FormatarDataXml(Valor("dVal", rastro), DiretorioLogErro));
        DadosLotesRastreabilidade->Post();
    }
    if (DadosLotesRastreabilidade->VisibleRows().isEmpty()) {
        DadosLotesRastreabilidade->Append();
        DadosLotesRastreabilidade->Post();
    }
}

// Flattens two levels into one set: a row stands for an addition and repeats the data of its
// declaration. Two declarations, one with three additions and one with none, give four rows; an
// item without declarations gets one blank row.
void TKitNFeDanfeDados::CarregarDeclaracoesImportacao(const QStringList& lista)
{
    TKitReportDataSet& declaracoes = *DadosDeclaracoesImportacao;
    for (const QString& di : lista) {
        // Opens the row and fills the declaration's part, but leaves it unposted, so that the
        // caller can still add the fields of an addition to the same row.
        const auto cabecalho = [&] {
            declaracoes.Append();
            for (const char* tag :
                 {"nDI", "xLocDesemb", "UFDesemb", "tpViaTransp", "tpIntermedio", "CNPJ", "UFTerceiro", "cExportador"})
                declaracoes.Set(tag, Valor(tag, di));
            declaracoes.Set("dDI", FormatarDataXml(Valor("dDI", di), DiretorioLogErro));
            declaracoes.Set("dDesemb", FormatarDataXml(Valor("dDesemb", di), DiretorioLogErro));
            declaracoes.Set("vAFRMM", Montante("vAFRMM", di));
        };
        // Each declaration carries its own additions only, and one that has none still gets its row.
        const QStringList adicoes = ExtrairElementos("adi", di);
        if (adicoes.isEmpty()) {
            cabecalho();
            declaracoes.Post();
        }
        for (const QString& adi : adicoes) {
            cabecalho();
            for (const char* tag : {"nAdicao", "nSeqAdic", "cFabricante", "nDraw"})
                declaracoes.Set(tag, Valor(tag, adi));
            declaracoes.Set("vDescDI", Montante("vDescDI", adi));
            declaracoes.Post();
        }
    }
    if (declaracoes.VisibleRows().isEmpty()) {
        declaracoes.Append();
        declaracoes.Post();
    }
}

void TKitNFeDanfeDados::CarregarIcmsItem(const LeituraXml& det)
{
    // The tag vBC is also read for PIS, COFINS and II, so the values must be taken within the ICMS
    // group, or the base of another tax could land here.
    const LeituraXml::Conteudo icms = det.Procurar("ICMS");
    // With reason "7" for the desoneration the ICMS amount is left blank; the desonerated amount
    // and the reason itself are still filled in below.
    DadosItens.Set("ItemVIcms", Valor(det, "motDesICMS", icms) == "7" ? QString() : Montante(det, "vICMS", icms));
    static constexpr std::pair<const char*, const char*> Campos[] = {{"ItemBCalcIcms", "vBC"},
                                                                     {"ItemAliqIcms", "pICMS"},
                                                                     {"ItemAliqIcmsST", "pICMSST"},
                                                                     {"ItemVIcmsST", "vICMSST"},
                                                                     {"ItemBCalcIcmsST", "vBCST"},
                                                                     {"ItemPercMargemValorAdiICMSST", "pMVAST"},
                                                                     {"ItemVIcmsDesonerado", "vICMSDeson"}};
    // Fields that are set from 6.0 on, in addition to those of the first table. A tag that older
    // layouts need as well belongs in Campos, not here.
    static constexpr std::pair<const char*, const char*> De60[] = {{"ItemBcalcFCP", "vBCFCP"},
                                                                   {"ItemAliqFCP", "pFCP"},
                                                                   {"ItemVFCP", "vFCP"},
                                                                   {"ItemBcalcFCPST", "vBCFCPST"},
                                                                   {"ItemAliqFCPST", "pFCPST"},
                                                                   {"ItemVFCPST", "vFCPST"},
                                                                   {"ItemBcalcFCPSTRet", "vBCFCPSTRet"},
                                                                   {"ItemAliqFCPSTRet", "pFCPSTRet"},
                                                                   {"ItemVFCPSTRet", "vFCPSTRet"},
                                                                   {"ItemPRedBcEfet", "pRedBCEfet"},
                                                                   {"ItemVBcEfet", "vBCEfet"},
                                                                   {"ItemPImcsEfet", "pICMSEfet"},
                                                                   {"ItemVIcmsEfet", "vICMSEfet"},
                                                                   {"ItemAliqSuport", "pST"},
                                                                   {"ItemVBCSTRet", "vBCSTRet"},
                                                                   {"ItemVICMSSubstituto", "vICMSSubstituto"},
                                                                   {"ItemPCredSN", "pCredSN"},
                                                                   {"ItemVCredICMSSN", "vCredICMSSN"}};
    for (const auto& [campo, tag] : Campos)
        DadosItens.Set(campo, Montante(det, tag, icms));
    if (V60())
        for (const auto& [campo, tag] : De60)
            DadosItens.Set(campo, Montante(det, tag, icms));
    // The item's own desoneration, not the note's total.
    DadosItens.Set("ItemMotivoDesoneracaoICMS", Valor(det, "motDesICMS", icms));
}

// Shared by PIS and COFINS, whose groups use the same tag names for base and quantity; grupo keeps
// the two apart, while campos tells where each value goes.
void TKitNFeDanfeDados::CarregarImpostoItem(const char* grupo, const LeituraXml& det, const CamposImposto& campos)
{
    const LeituraXml::Conteudo imposto = det.Procurar(grupo);
    for (const auto& [campo, tag] : campos)
        DadosItens.Set(campo, Montante(det, tag, imposto));
}

void TKitNFeDanfeDados::CarregarImpostoImportacaoItem(const LeituraXml& det)
{
    const LeituraXml::Conteudo ii = det.Procurar("II");
    for (const auto& [campo, tag] :
         {std::pair{"ItemIIVBC", "vBC"}, {"ItemIIvDespAdu", "vDespAdu"}, {"ItemIIvII", "vII"}, {"ItemIIvIOF", "vIOF"}})
        DadosItens.Set(campo, Montante(det, tag, ii));
}

// Adds exactly one row for each item, vehicle or not. The names in the list serve both as field
// and as tag, so a field named differently from its tag would need a pair, as in the other
// loaders.
void TKitNFeDanfeDados::CarregarVeiculoNovo(const LeituraXml& det)
{
    const QString veiculo = det.Valor("veicProd");
    DadosVeiculosNovos.Append();
    // The row of an item that is no vehicle stays empty, as it was made.
    for (const char* campo : {"tpOp",   "chassi", "cCor",    "xCor", "pot",      "cilin",   "pesoL",  "pesoB",
                              "nSerie", "tpComb", "nMotor",  "CMT",  "dist",     "RENAVAM", "anoMod", "anoFab",
                              "tpPint", "tpVeic", "espVeic", "VIN",  "condVeic", "cMod",    "lota",   "cCorDENATRAN"})
        if (!veiculo.isEmpty())
            DadosVeiculosNovos.Set(campo, Valor(campo, veiculo));
    DadosVeiculosNovos.Post();
}

// Builds ItemObs from the product's own information, then the FCP lines, then the single-phase
// ICMS sentence, with the last two depending on their settings. The amounts come straight from the
// XML group and not from the item's fields, so this can run before CarregarIcmsItem.
void TKitNFeDanfeDados::MontarObsItem(const LeituraXml& det)
{
    QString obs = Valor("infAdProd", Agrupar("infAdProd", det.Valor("infAdProd"), true));
    // The messages read the tax group with its escapes undone.
    const QString icms = MensagemFCP || MensagemIcmsMonofasico ? Agrupar("ICMS", det.Valor("ICMS")) : QString();
    QString fcp;
    if (MensagemFCP) {
        const auto v = [&](const char* tag) { return Montante(tag, icms); };
        // With CST 00 the base is the ordinary vBC, because that group of the NF-e layout has no
        // vBCFCP; other codes use vBCFCP.
        if (Positivo("vFCP", icms))
            fcp += Preencher("Base de Cálculo FCP: R$%s\r\nAlíquota FCP: %s%\r\nValor FCP: R$%s",
                             {v(Valor("CST", icms) == "00" ? "vBC" : "vBCFCP"), v("pFCP"), v("vFCP")});
        if (Positivo("vFCPST", icms))
            fcp += Preencher("\r\nBase de Cálculo FCP ST: R$%s\r\nAlíquota FCP ST: %s%\r\nValor FCP ST: R$%s",
                             {v("vBCFCPST"), v("pFCPST"), v("vFCPST")});
        if (Positivo("vFCPSTRet", icms))
            fcp += Preencher("\r\nBase Cálculo FCP ST Retido Ant. R$%s\r\nAlíquota FCP ST Retido Ant.: "
                             "%s%\r\nValor FCP ST Retido Ant. R$: %s",
                             {v("vBCFCPSTRet"), v("pFCPSTRet"), v("vFCPSTRet")});
    }
    QString monofasico;
    if (MensagemIcmsMonofasico) {
        bool numero = false;
        // The code is compared as a number, so "02" reaches case 2. An item without a CST, such as
        // one with a CSOSN, gives no number and goes to the default with no sentence.
        const int cst = Valor("CST", icms).toInt(&numero);
        const auto frase = [&](const char* modelo, const char* base, const char* aliquota, const char* valor) {
            return Preencher(modelo, {Montante(base, icms), Montante(aliquota, icms), Montante(valor, icms)});
        };
        const char* const Proprio = "ICMS monofásico próprio: BC %s (em litros); Alíquota: R$ %s; ICMS mono: R$ %s";
        switch (numero ? cst : -1) {
        case 2:
            if (Positivo("qBCMono", icms))
                monofasico = frase(Proprio, "qBCMono", "adRemICMS", "vICMSMono");
            break;
        case 15:
            if (Positivo("qBCMono", icms))
                monofasico = frase(Proprio, "qBCMono", "adRemICMS", "vICMSMono");
            // CST 15 can show its own and the withheld amount. The break goes in just when the
            // first sentence is there, so a withheld amount alone starts without an empty line.
            if (Positivo("qBCMonoReten", icms)) {
                if (!monofasico.isEmpty())
                    monofasico += "\r\n";
                monofasico += frase("ICMS monofásico sujeito a retenção: BC %s (em litros); Alíquota: R$ %s; "
                                    "ICMS mono: R$ %s",
                                    "qBCMonoReten", "adRemICMSReten", "vICMSMonoReten");
            }
            break;
        case 53:
            monofasico = "ICMS monofásico sobre combustíveis diferido conforme Convênio ICMS 199/2022";
            break;
        case 61:
            monofasico = "ICMS monofásico sobre combustíveis cobrado anteriormente conforme Convênio ICMS 199/2022";
            break;
        default:
            break;
        }
    }
    if (!fcp.isEmpty())
        obs += "\r\n" + fcp;
    if (!monofasico.isEmpty())
        obs += "\r\n" + monofasico;
    DadosItens.Set("ItemObs", obs);
}

// Adds the open item's bases to the running totals in Dados. somas remembers the text last written
// and its amount, so that the sum need not be parsed again for each item. The stored text is
// compared with the field each time: when a new note starts with other contents in its total, they
// differ and the sum starts from the field, not from the previous note.
void TKitNFeDanfeDados::SomarTotaisItens()
{
    for (const auto& [item, total] : TotaisDosItens)
        if (const QString* valor = DadosItens.Current(item)) {
            // The sum so far is read from the field only when something else wrote it.
            auto& [escrito, unidades] = somas[total];
            // The null test further down matters for the very first item: a null QString equals an
            // empty field in Qt, so without it a zero would be skipped and the total would stay
            // empty instead of becoming "0,00".
            const QString atual = Dados[total];
            const qint64 doItem = Unidades(*valor);
            // Nothing added to a sum this filler wrote leaves it as it stands.
            if (doItem == 0 && atual == escrito && !escrito.isNull())
                continue;
            if (atual != escrito)
                unidades = Unidades(atual);
            escrito = ComoMontante(doItem + unidades);
            // Takes the amount back from the rounded text, so that the cached sum is exactly what
            // the field shows. Two items of "1,004" therefore give "1,00" and then "2,00", just as
            // if the field had been read again.
            unidades = Unidades(escrito);
            Dados.Set(total, escrito);
        }
}
