// The certificates and guides of the later editions, Gansel, ZVQBeef and XKWAlimentos: one design, each with its own
// page block, the observation as one "OBS: " text filled with asterisks.
#include "prints/certificados/Certificados.h"
#include "prints/certificados/Folha.h"

#include "frame/U_TALVO.h"

using namespace certificados;

namespace {

struct Lugar {
    int linha = 0, coluna = 0;
};

/// The block's places, in the order in which it prints them; a guide's place of issue on line 0 is a certificate's,
/// which has none.
struct Lugares {
    Lugar notas, serie, peso, quantidade, temperatura, ponto, remetente, marca, consignatario, registro, embarcador,
        transporte, destino, hora, lacre, vias, local, dia, mes, ano;
};

// The brace lists below fill this by position, so a new field belongs at the end with a default,
// or every list has to change with it.
struct Edicao {
    bool guia;
    int primeira, linhas;
    ColunasItem item;
    int largura, colunaObservacao;
    Lugares lugares;
    int linhaContinuaObservacao = 0; ///< certificates
    bool primeiros34 = false;        ///< of the consignee
    bool registroGansel = false;     ///< the edition's registration text stands for a blank brand
};

// The values are closures that run when a sheet is printed, not here. A certificate reads the
// sheet's totals from `Folha`, which go back to 0 when a sheet is closed; a guide reads the
// form's, which stay until the next row. A sheet that holds nothing but observations therefore
// shows zero totals on a certificate and those of the last sheet with rows on a guide.
Bloco BlocoDe(const Edicao& e)
{
    const Lugares& l = e.lugares;
    const auto em = [](Lugar lugar, Valor valor, TFonte fonte = comp17) {
        return Campo{lugar.linha, lugar.coluna, valor, fonte};
    };
    // The registration joins the row's brand and SIF when `ImprimeDados` holds, otherwise the
    // establishment of origin and the SIF typed on the form.
    Bloco b{
        em(l.notas, Dado("NOTAS")),
        em(l.serie, Edit(&Form::edSerie)),
        em(l.peso, e.guia ? PesoForm() : PesoFolha()),
        em(
            l.quantidade, e.guia ? QuantidadeForm() : [](Folha& f) { return Quantidade(f.quantidade, 9, ",0.000"); }),
        em(l.temperatura, Graus()),
        em(l.ponto, Dado("PONTO_EMBARQUE")),
        em(l.remetente, Dado("REMETENTE")),
        em(l.marca, e.registroGansel ? MarcaOuEdicao("SifGansel") : Dado("MARCA")),
        em(l.consignatario, OuDiversos(ConsignatarioInicial())),
        em(l.registro, Se(ImprimeDados, Juntos({Dado("MARCA"), Texto(" - S.I.F "), Dado("SIF")}),
                          Juntos({Dado("ESTABELECIMENTO_ORIGEM"), Texto("- S.I.F "), Edit(&Form::EdtSif)}))),
        em(l.embarcador, Dado("EMBARCADOR")),
        em(l.transporte, TransporteRodoviario()),
        em(l.destino, OuDiversos(Dado("DESTINO"))),
        em(l.hora, HoraLacre(true)),
        em(l.lacre, Edit(&Form::edNumeroLacre)),
        em(l.vias, Vias()),
    };
    if (e.guia)
        b.push_back(em(l.local, Juntos({Direita(Dado("CIDADE"), 24), Texto(",")}), normal));
    b.push_back(em(l.dia, Dia(), normal));
    b.push_back(em(l.mes, Mes(), normal));
    b.push_back(em(l.ano, Ano(false), normal));
    return b;
}

void Imprime(Form& form, const Edicao& e)
{
    const Bloco bloco = BlocoDe(e);
    // The block is captured by copy, so the model inside `Folha` owns what it prints.
    const auto ImprimeTotaisDocumento = [bloco](Folha& f, Motivo) { f.Imprime(bloco); };
    const Marca continua{Marca::UltimoItem, 125};
    Folha f(form, {e.primeira, e.linhas, e.item, continua, Guarda::InicioETotais, ImprimeTotaisDocumento});
    f.Inicio();
    // The cut has to follow `Inicio`, which sets the consignee, and come before the rows, because
    // `Itens` copies it to the form after each one.
    if (e.primeiros34)
        f.consignatario = f.consignatario.left(34);
    ObsAsteriscos obs{e.largura, e.colunaObservacao, std::nullopt, std::nullopt};
    // A guide marks the sheet that its rows have filled, beside the last item, and puts no mark on
    // sheets closed between pieces. A certificate leaves the closing to the first piece that finds
    // no room and puts the mark on a fixed line.
    if (e.guia)
        obs.aposItens = continua;
    else
        obs.naObservacao = Marca{Marca::Fixa, 125, e.linhaContinuaObservacao};
    ImprimeComObs(f, obs);
}

// The Gansel certificate and guide share their places but the date's.
Lugares Gansel(bool guia)
{
    // The order is that of `Lugares`, and the empty pair is `local`. Weight, quantity and
    // temperature share columns 76, 97 and 110 with the item's weight, quantity and package, so
    // the totals stand under their columns.
    Lugares l{{31, 22}, {31, 53}, {31, 76}, {31, 97}, {31, 110}, {34, 34}, {34, 90}, {35, 34}, {35, 90},  {36, 34},
              {36, 90}, {38, 34}, {38, 90}, {39, 34}, {39, 90},  {40, 61}, {},       {44, 76}, {44, 100}, {44, 120}};
    if (guia) {
        l.local = {44, 39};
        l.dia = {44, 84};
        l.mes = {44, 105};
        l.ano = {44, 130};
    }
    return l;
}

} // namespace

void ImprimeCertificadoSanitarioGansel(FormCertificado& variavel)
{
    Form& form = FormDe(variavel);
    // The answer is not used, since this certificate has one layout; the call is made for the
    // check itself.
    Comestivel(form, "/*PRG#8938*/");
    Edicao e{false, 14, 16, {5, 76, 97, 110}, 132, 5, Gansel(false), 33};
    e.registroGansel = true;
    Imprime(form, e);
}

void ImprimeGuiaTransitoGansel(FormCertificado& variavel)
{
    Form& form = FormDe(variavel);
    Comestivel(form, "/*PRG#8939*/");
    Edicao e{true, 14, 16, {5, 76, 97, 110}, 132, 5, Gansel(true)};
    e.registroGansel = true;
    Imprime(form, e);
}

void ImprimeCertificadoSanitarioZVQBeef(FormCertificado& variavel)
{
    Form& form = FormDe(variavel);
    Comestivel(form, "/*PRG#8938*/");
    const Lugares l{{24, 20}, {24, 54}, {24, 78}, {24, 95}, {24, 111}, {26, 25}, {26, 93},
                    {27, 24}, {27, 94}, {28, 28}, {28, 93}, {29, 25},  {29, 92}, {30, 29},
                    {30, 93}, {31, 61}, {},       {33, 95}, {33, 105}, {33, 134}};
    Imprime(form, {false, 14, 10, {5, 78, 95, 111}, 132, 5, l, 25});
}

void ImprimeGuiaTransitoZVQBeef(FormCertificado& variavel)
{
    Form& form = FormDe(variavel);
    // The form chose the page by the products' edibility and tells it.
    if (form.layout_comestivel == 0) {
        const Lugares l{{25, 25}, {25, 57}, {25, 70}, {25, 90}, {25, 110}, {27, 32}, {27, 92},
                        {28, 30}, {28, 97}, {29, 37}, {29, 95}, {31, 30},  {31, 90}, {32, 39},
                        {32, 92}, {34, 78}, {36, 50}, {36, 95}, {36, 108}, {36, 134}};
        Imprime(form, {true, 15, 9, {8, 70, 90, 110}, 128, 8, l});
    } else {
        const Lugares l{{29, 32},  {29, 63},  {29, 70}, {29, 90},  {29, 114}, {31, 27}, {31, 98},
                        {33, 26},  {33, 103}, {35, 35}, {35, 102}, {37, 28},  {37, 97}, {39, 36},
                        {39, 100}, {41, 75},  {49, 50}, {49, 92},  {49, 103}, {49, 134}};
        Imprime(form, {true, 16, 12, {8, 70, 90, 114}, 128, 8, l});
    }
}

void ImprimeCertificadoSanitarioXKWAlimentos(FormCertificado& variavel)
{
    Form& form = FormDe(variavel);
    Comestivel(form, "/*PRG#8990*/");
    const Lugares l{{24, 25}, {24, 55}, {24, 75}, {24, 95}, {24, 120}, {26, 25}, {26, 87},
                    {27, 23}, {27, 89}, {28, 32}, {28, 88}, {29, 25},  {29, 84}, {30, 32},
                    {30, 87}, {31, 64}, {},       {34, 87}, {34, 95},  {34, 132}};
    Edicao e{false, 12, 11, {7, 75, 95, 120}, 130, 7, l, 25};
    e.primeiros34 = true;
    Imprime(form, e);
}

void ImprimeGuiaTransitoXKWAlimentos(FormCertificado& variavel)
{
    Form& form = FormDe(variavel);
    const Lugares l{{24, 33},  {24, 64},  {24, 75}, {24, 95},  {24, 119}, {25, 36}, {25, 100},
                    {26, 34},  {26, 104}, {27, 44}, {27, 102}, {28, 36},  {28, 97}, {29, 45},
                    {29, 101}, {30, 87},  {33, 38}, {33, 84},  {33, 95},  {33, 132}};
    Edicao e{true, 12, 12, {13, 75, 95, 119}, 125, 13, l};
    e.primeiros34 = true;
    Imprime(form, e);
}
