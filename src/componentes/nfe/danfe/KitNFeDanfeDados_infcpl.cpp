/*
 * Builds the additional-information text of a DANFE and splits it between the printed box and its
 * continuation. CarregarInformacoesAdicionais drives the run: it gathers pieces from the note in
 * xmlNF, joins them in a fixed order and hands the result to QuebrarInfCpl, whose two parts go to
 * Dados. The helpers for the ICMS share and for the observations also fill fields or rows, so they
 * run even when their message is switched off. The volume text is read from the Volumes set and
 * the observation rows copy nNF from Dados, so both must be filled before this runs.
 */
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/danfe/KitNFeDanfeDados.h"
#include "componentes/nfe/danfe/KitNFeDanfeLeitura.h"

#include <QRegularExpression>

using namespace danfe;

namespace {

/// A number in plain decimal form, through the amount format.
QString ComoMontante(double valor)
{
    // Ten decimals put a point into any finite number, so the pattern strips zeros behind the
    // point and not those of the integer part: 10 goes from "10.0000000000" to "10", and 1.5 ends
    // as "1.5".
    return TKitNFeDanfeDados::FormatarValor(QString::number(valor, 'f', 10).remove(QRegularExpression("\\.?0+$")));
}

} // namespace

void TKitNFeDanfeDados::CarregarInformacoesAdicionais()
{
    const QStringList partilha = CarregarPartilhaIcms();
    const QString informacoes = ExtrairGrupoTag("infAdic", xmlNF, true);
    QString fisco = RemoverCDATA(Valor("infAdFisco", informacoes));
    const QString obsCont = TKitGovUtils::Unescape(RemoverCDATA(MontarTextoObsCont(informacoes)));
    const QString duplicatas =
        !ExtrairValorTag("nDup", xmlNF).isEmpty() && ImprimirDuplicata ? MontarTextoDuplicatas() : QString();
    const QString fcp = MensagemFCP ? MontarTextoTotaisFCP() : QString();
    const QString textoPartilha = MensagemPartilhaAutomatica ? partilha.join(QString()) : QString();
    const QString desoneracao = MensagemIcmsDesonerado ? MontarTextoIcmsDesonerado() : QString();
    if (!fisco.isEmpty())
        fisco = "\r\nObservações destinadas ao Fisco:\r\n" + fisco;
    const QString monofasico = MensagemIcmsMonofasico ? MontarTextoIcmsMonofasico() : QString();

    // The pieces are joined without separators, so one that needs a line of its own must carry its
    // line breaks, as the Fisco heading does.
    const QString texto = MontarTextoVolumes() + duplicatas + ExtrairValorTag("infCpl", informacoes) + fisco +
                          textoPartilha + obsCont + fcp + desoneracao + monofasico;
    const Partes partes = QuebrarInfCpl(texto, InfCplMaxCol, InfCplMaxRow);
    Dados.Set("ObsContribuinte", RemoverCDATA(partes.box));
    Dados.Set("ContinuaObsContribuinte", RemoverCDATA(partes.continuacao));
}

// The three fields, named like their tags, are set whatever the settings say; the phrases also
// need MensagemPartilhaAutomatica. A phrase left out still takes its place in the list as an empty
// text, and a missing value or exactly "0.00" leaves it out. The search stays inside the total
// group, as items can carry the same tags.
QStringList TKitNFeDanfeDados::CarregarPartilhaIcms()
{
    const QString total = ExtrairValorTag("total", xmlNF);
    QStringList frases;
    // In the order of the text: FCP, then ICMS of the destination, then ICMS of the origin.
    for (const auto& [tag, frase] :
         {std::pair{"vFCPUFDest",
                    "\r\nTotal do ICMS relativo Fundo de Combate à Pobreza para a UF do destinatário: %s"},
          {"vICMSUFDest", "\r\nTotal do ICMS interestadual para a UF do destinatário: %s"},
          {"vICMSUFRemet", "\r\nTotal do ICMS interestadual para a UF do remetente: %s"}}) {
        const QString valor = ExtrairValorTag(tag, total);
        Dados.Set(tag, FormatarValor(valor));
        frases << (MensagemPartilhaAutomatica && !valor.isEmpty() && valor != "0.00"
                       ? Preencher(frase, {FormatarValor(valor)})
                       : QString());
    }
    return frases;
}

// Adds a DadosObsCont row for each observation even when ImprimirObsCont is off; the setting
// governs the returned text alone. Observations are cut out of an escaped copy, so each value is
// unescaped on its way into a set, while the returned text stays escaped and the caller unescapes
// it once.
QString TKitNFeDanfeDados::MontarTextoObsCont(const QString& informacoes)
{
    QString tratado = informacoes;
    for (const char* tag : {"infCpl", "infAdFisco"})
        if (const QString valor = ExtrairValorTag(tag, tratado); !valor.isEmpty())
            tratado.replace(valor, TratarCaracteresEspeciaisXml(valor));
    tratado = TKitGovUtils::Escape(tratado);

    QString texto;
    const QStringList observacoes = ExtrairElementos("obsCont", tratado);
    for (qsizetype i = 0; i < observacoes.size(); ++i) {
        const QString campo = ExtrairAtributo("obsCont", "xCampo", observacoes[i]);
        const QString valor = ExtrairValorTag("xTexto", observacoes[i]);
        if (ImprimirObsCont)
            texto += ' ' + campo + ": " + valor + "\r\n";
        if (i == 0) {
            Dados.Set("IdentCampo", TKitGovUtils::Unescape(campo));
            Dados.Set("ContCampo", TKitGovUtils::Unescape(valor));
        }
        DadosObsCont.Append();
        DadosObsCont.Set("nNF", Dados["nNF"]);
        DadosObsCont.Set("xCampo", TKitGovUtils::Unescape(campo));
        DadosObsCont.Set("xTexto", TKitGovUtils::Unescape(valor));
        DadosObsCont.Post();
    }
    return texto;
}

QString TKitNFeDanfeDados::MontarTextoDuplicatas() const
{
    QString texto;
    for (const QString& dup : ExtrairElementos("dup", xmlNF)) {
        const QString vencimento = Valor("dVenc", dup);
        // The due date is cut by position out of the XML form: "2024-03-15" becomes "15/03/2024".
        texto +=
            Preencher("Parcela Num.: %s, Venc.: %s, Valor: %s\r\n",
                      {Valor("nDup", dup), vencimento.mid(8, 2) + '/' + vencimento.mid(5, 2) + '/' + vencimento.left(4),
                       Montante("vDup", dup)});
    }
    return texto;
}

QString TKitNFeDanfeDados::MontarTextoVolumes() const
{
    const QList<int> linhas = Volumes.VisibleRows();
    // Rows are counted before the blank ones are skipped: two rows with one of them blank still
    // give one line, while a single volume gives none.
    if (linhas.size() < 2 || !ImprimirVolume)
        return {};
    QString texto;
    for (const int linha : linhas) {
        QStringList valores;
        for (const char* campo : {"VolEspecie", "VolMarca", "VolNumeracao", "VolQuantidade", "VolPesoLiquido"})
            valores << Volumes.Value(linha, campo);
        if (valores.join(QString()).isEmpty())
            continue;
        texto += Preencher("Esp.: %s Marca: %s Num.: %s Qtd.: %s P.Liq.: %s\r\n", valores);
    }
    return texto;
}

QString TKitNFeDanfeDados::MontarTextoTotaisFCP() const
{
    const QString total = ExtrairValorTag("total", xmlNF);
    QString texto = "\r\n";
    for (const auto& [tag, rotulo] : {std::pair{"vFCP", "Total FCP R$:"},
                                      {"vFCPST", "Total FCP ST R$:"},
                                      {"vFCPSTRet", "Total FCP ST Retido Ant. R$:"}})
        if (Numero(tag, total) > 0)
            texto += rotulo + Montante(tag, total) + "\r\n";
    return texto;
}

QString TKitNFeDanfeDados::MontarTextoIcmsDesonerado() const
{
    const QString valor = Montante("vICMSDeson", ExtrairGrupoTag("ICMSTot", xmlNF, true));
    bool numero = false;
    // With both separators gone the number is a hundred times too large for "1.234,56", which does
    // not matter, as it serves just to tell zero from more: "0,00" becomes "000" and gives no
    // text.
    const double desonerado = QString(valor).remove('.').remove(',').toDouble(&numero);
    return numero && desonerado > 0 ? " Valor do ICMS Desonerado: " + valor : QString();
}

QString TKitNFeDanfeDados::MontarTextoIcmsMonofasico() const
{
    const QString total = ExtrairValorTag("total", xmlNF);
    QString texto;
    const auto frase = [&](const char* modelo, const char* base, const char* imposto) {
        // The division needs a base above zero, so the base is tested before each use of this
        // phrase.
        const double q = Numero(base, total), v = Numero(imposto, total);
        return Preencher(modelo, {ComoMontante(q), ComoMontante(v / q * 100), ComoMontante(v)});
    };
    if (Numero("qBCMono", total) > 0)
        texto = "\r\n" +
                frase("ICMS monofásico próprio: BC %s (em litros); Alíquota: R$ %s; ICMS mono: R$ %s", "qBCMono",
                      "vICMSMono") +
                "\r\n";
    if (Numero("qBCMonoReten", total) > 0)
        texto += frase("ICMS monofásico sujeito a retenção: BC %s (em litros); Alíquota: R$ %s; ICMS mono: R$ %s",
                       "qBCMonoReten", "vICMSMonoReten") +
                 "\r\n";
    if (!ExtrairValorTag("ICMS53", xmlNF).isEmpty())
        texto += "ICMS monofásico sobre combustíveis diferido conforme Convênio ICMS 199/2022\r\n";
    if (!ExtrairValorTag("ICMS61", xmlNF).isEmpty())
        texto += "ICMS monofásico sobre combustíveis cobrado anteriormente conforme Convênio ICMS 199/2022";
    return texto;
}

TKitNFeDanfeDados::Partes TKitNFeDanfeDados::QuebrarInfCpl(const QString& texto, int maxCol, int maxRow) const
{
    // "\r\n" stands first in the pattern so that such a break counts once and does not leave an
    // empty line between its two characters.
    QStringList linhas = texto.split(QRegularExpression("\r\n|\r|\n"));
    Partes partes;
    if (InfCplQuebrarLinhaAut) {
        // Joining again turns each kind of break into "\r\n" and adds a final one, which
        // QuebrarTextoAutomatico recognises and keeps as its last word.
        partes = QuebrarTextoAutomatico(maxCol, maxRow, linhas.join("\r\n") + "\r\n");
    } else {
        // A width below one column would never end the cut.
        const int colunas = maxCol < 1 ? 68 : maxCol;
        QStringList box;
        while (!linhas.isEmpty()) {
            // A full box sends whatever is left to the continuation, starting with the rest of a
            // line already half cut. With 68 columns and 7 rows, a single line of 500 characters
            // fills seven rows with 476 and leaves 24. Empty lines take no row in the box but stay
            // in the continuation.
            if (box.size() >= maxRow) {
                partes.continuacao = linhas.join("\r\n");
                break;
            }
            QString& linha = linhas.first();
            if (linha.size() > colunas) {
                box << linha.left(colunas);
                linha.remove(0, colunas);
            } else {
                if (!linha.isEmpty())
                    box << linha;
                linhas.removeFirst();
            }
        }
        for (const QString& linha : box)
            partes.box += linha + "\r\n";
    }
    if (!partes.continuacao.isEmpty())
        partes.continuacao = "CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES\r\n" + partes.continuacao;
    return partes;
}

// Fills lines word by word, so the text's own breaks become spaces and a word longer than maxCol
// is not cut. Until the box overflows, finished lines gather in lista; from then on linha collects
// the remaining words as one running paragraph, which is stored at the last word. Each branch must
// therefore deal with the last word itself, or the open line would be lost.
TKitNFeDanfeDados::Partes TKitNFeDanfeDados::QuebrarTextoAutomatico(int maxCol, int maxRow, const QString& texto)
{
    // The text's final line break stays a word of its own, so that the continuation ends with it.
    const bool quebraFinal = texto.endsWith("\r\n");
    QString corrido = quebraFinal ? texto.chopped(2) : texto;
    corrido.replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
    corrido.replace("  ", " ");
    QStringList palavras = corrido.split(' ');
    if (quebraFinal)
        palavras << "\r\n";
    Partes partes;
    QString linha;
    QStringList lista;
    bool transbordou = false;
    const auto textoDaLista = [&] {
        QString junto;
        for (const QString& l : lista)
            junto += l + "\r\n";
        return junto;
    };
    for (qsizetype i = 0; i < palavras.size(); ++i) {
        const QString& palavra = palavras[i];
        const bool ultima = i == palavras.size() - 1;
        if (transbordou) {
            linha += palavra + ' ';
            if (ultima)
                partes.continuacao += linha;
        } else if (linha.size() + palavra.size() < maxCol) {
            // The strict comparison leaves room for the space added here, so a line built this way
            // has at most maxCol characters.
            linha += palavra + ' ';
            if (ultima) {
                lista << linha;
                partes.box = textoDaLista();
                lista.clear();
            }
        } else {
            if (!linha.trimmed().isEmpty())
                lista << linha;
            // Room is measured in characters, counting two for each break, against maxCol * maxRow
            // (68 * 7 = 476 by default), not by counting rows.
            transbordou = textoDaLista().size() + linha.size() + palavra.size() >= maxCol * maxRow;
            linha = palavra + ' ';
            if (ultima) {
                if (transbordou)
                    partes.continuacao = linha;
                else
                    lista << linha;
                partes.box = textoDaLista();
                lista.clear();
            } else if (transbordou) {
                // The word that overflowed normally opens the continuation. When no line with text
                // is stored yet, it becomes the box instead, and linha is emptied so that the word
                // does not appear twice.
                if (textoDaLista().trimmed().isEmpty()) {
                    partes.box = linha;
                    linha.clear();
                } else {
                    partes.box = textoDaLista();
                    lista.clear();
                }
            }
        }
    }
    // Turning breaks into spaces has pulled the Fisco heading into the running text; here it gets
    // its own line back in the continuation.
    partes.continuacao.replace("Observações destinadas ao Fisco: ", "\r\nObservações destinadas ao Fisco:\r\n");
    return partes;
}
