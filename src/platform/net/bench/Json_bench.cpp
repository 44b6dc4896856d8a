#include "platform/net/Json.h"
#include "testing/Benchmark.h"

#include <malloc.h>

namespace {

/// A reply that lists titles, as the boleto service gives them.
QString ListaDeTitulos(int titulos)
{
    QStringList itens;
    for (int index = 0; index < titulos; ++index)
        itens << QString(R"({"nossoNumero":"%1","valor":%2.50,"pago":true,"sacado":{"nome":"Cliente %1"}})")
                     .arg(index)
                     .arg(index % 1000);
    return '[' + itens.join(',') + ']';
}

QString ObjetoLargo(int membros)
{
    QStringList itens;
    for (int index = 0; index < membros; ++index)
        itens << QString(R"("campo%1":%1)").arg(index);
    return '{' + itens.join(',') + '}';
}

/// Parses the reply and reads every value by name, as a screen does.
void LeTitulos(const QString& texto)
{
    const Json lista = Json::Parse(texto);
    qint64 total = 0;
    for (const Json& titulo : lista.Items())
        total += titulo["valor"].AsInteger() + titulo["sacado"]["nome"].AsString().size();
    if (total < 0)
        throw std::logic_error("impossible");
}

void LeObjeto(const QString& texto, int membros)
{
    const Json objeto = Json::Parse(texto);
    qint64 total = 0;
    for (int index = 0; index < membros; ++index)
        total += objeto[QString("campo%1").arg(index)].AsInteger();
    if (total < 0)
        throw std::logic_error("impossible");
}

/// Ten times the content should take about ten times as long: the larger of the two ratios counts.
double Escala()
{
    // Memory freed by one round stays with the program for the next, so that both sizes run on a warm heap and the
    // ratio shows the parser's work, not the system's handing out of fresh pages.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    const QString pequena = ListaDeTitulos(10'000), grande = ListaDeTitulos(100'000);
    const QString estreito = ObjetoLargo(4'000), largo = ObjetoLargo(40'000);
    const double lista = Ratio([&] { LeTitulos(grande); }, [&] { LeTitulos(pequena); }, 7);
    const double objeto = Ratio([&] { LeObjeto(largo, 40'000); }, [&] { LeObjeto(estreito, 4'000); }, 7);
    return std::max(lista, objeto);
}

const Benchmark jsonScale{"json_scale", 12, Escala};

} // namespace
