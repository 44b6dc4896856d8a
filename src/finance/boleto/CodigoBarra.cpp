// The bank federation's bar code: bank, currency, check digit, due-date factor, value and the bank's free field.
#include "finance/boleto/Campos.h"
#include "finance/boleto/Titulo.h"
#include "finance/boleto/bancos/Bancos.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/print/PrintImage.h"

namespace {

// A value of ten figures or more, or below zero, would give a code of other than 44 digits, which no reader takes and
// no bank pays: it is refused here rather than printed.
QString CampoValor(Currency valor)
{
    const QString centavos = EmCentavos(valor);
    if (valor < 0 || centavos.size() > 10)
        Raise(QString("O valor %1 não cabe no código de barras do boleto").arg(FormatFloat("#,##0.00", valor)));
    return ComZeros(centavos, 10);
}

QString Grupo(const QString& digitos)
{
    const QString grupo = digitos + CalcularModulo10(digitos);
    return grupo.left(5) + "." + grupo.mid(5);
}

} // namespace

TBolCodBar TBolTitulo::CodigoBarra() const
{
    const Banco& banco = RegrasDoTitulo(*this);
    const QString campoLivre = banco.GetCampoLivreCodigoBarra(*this);
    // A free field of another length would shift every later digit of the code: refused, not printed.
    if (campoLivre.size() != 25)
        Raise(QString("Os dados da conta não cabem no código de barras do banco %1").arg(banco.Codigo));
    ChaveASBACE = banco.Codigo == "021" ? campoLivre : QString();

    QString codigo = banco.Codigo + "9" + ComZeros(CalcularFatorVencimento(DataVencimento), 4) +
                     CampoValor(ValorDocumento) + campoLivre;
    const QString digito = CalcularModulo11(codigo);
    return {codigo.insert(4, digito == "0" ? "1" : digito)};
}

QString TBolCodBar::LinhaDigitavel() const
{
    return QStringList{Grupo(Copy(Codigo, 1, 4) + Copy(Codigo, 20, 5)), Grupo(Copy(Codigo, 25, 10)),
                       Grupo(Copy(Codigo, 35, 10)), Copy(Codigo, 5, 1), Copy(Codigo, 6, 14)}
        .join(' ');
}

// Interleaved 2 of 5: of each pair of digits, the first gives the bars and the second the spaces.
QString TBolCodBar::GerarPadraoBarras() const
{
    static constexpr const char* Elementos[] = {"00110", "10001", "01001", "11000", "00101",
                                                "10100", "01100", "00011", "10010", "01010"};
    if (!Codigo.isEmpty() && !IsDigits(Codigo))
        return "Erro";

    const QString pares = Codigo.size() % 2 == 0 ? Codigo : "0" + Codigo;
    QString padrao = "0000";
    for (qsizetype par = 0; par < pares.size(); par += 2)
        for (int elemento = 0; elemento < 10; ++elemento)
            padrao += Elementos[pares[par + elemento % 2].digitValue()][elemento / 2];
    return padrao + "100";
}

QList<int> TBolCodBar::Larguras() const
{
    QList<int> larguras;
    for (const QChar elemento : GerarPadraoBarras())
        if (elemento.isDigit())
            larguras << (elemento == '1' ? 3 : 1);
    return larguras;
}

PrintImage TBolCodBar::Imagem() const
{
    return PrintImage::FromBars(Larguras(), 50);
}
