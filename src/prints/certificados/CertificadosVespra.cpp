// The certificates and guides whose observation is reserved at the foot of the item area, the free lines above it
// crossed out: the Vespra plants' certificates and guides, and the Dellow and Tamsin guides.
#include "prints/certificados/Certificados.h"
#include "prints/certificados/Folha.h"

using namespace certificados;

namespace {

struct Lugar {
    int linha, coluna;
};

/// The places of the page block: invoice numbers, series, weight, quantity, degrees; shipping point and sender; the
/// edition's text and the consignee; the SIF and the shipper; transport and destination; seal time and number;
/// copies; the place right-aligned in 30, day, month and year.
struct Lugares {
    Lugar notas, serie, peso, quantidade, graus;
    Lugar ponto, remetente;
    Lugar fixo, consignatario;
    Lugar sif, embarcador;
    Lugar transporte, destino;
    Lugar hora, lacre;
    Lugar vias;
    Lugar local, dia, mes, ano;
};

/// What the editions print differently at those places.
struct Textos {
    Valor serie = Edit(&Form::edSerie);
    Valor fixo = Texto("VESPRA");
    Valor sif = SifDigitado();
    Valor hora = HoraLacre(true);
    bool anoQuatroDigitos = true;
};

/// Series "1" prints "3".
Valor SerieTres()
{
    return [](Folha& f) {
        const QString serie = f.form.edSerie.Text();
        return serie == "1" ? QString("3") : serie;
    };
}

Bloco BlocoReservado(const Lugares& l, const Textos& t, const QString* embarcador)
{
    const auto em = [](Lugar lugar, Valor valor) { return Campo{lugar.linha, lugar.coluna, valor}; };
    return {
        em(l.notas, Dado("NOTAS")),
        em(l.serie, t.serie),
        em(l.peso, PesoFolha()),
        em(l.quantidade, QuantidadeFolha()),
        em(l.graus, Graus(true)),
        em(l.ponto, Dado("PONTO_EMBARQUE")),
        em(l.remetente, Dado("REMETENTE")),
        em(l.fixo, t.fixo),
        em(l.consignatario, ConsignatarioInicial()),
        em(l.sif, t.sif),
        em(l.embarcador, [embarcador](Folha&) { return *embarcador; }),
        em(l.transporte, TransporteOuPlaca()),
        em(l.destino, Dado("DESTINO")),
        em(l.hora, t.hora),
        em(l.lacre, Edit(&Form::edNumeroLacre)),
        em(l.vias, Vias()),
        em(l.local, Direita(Dado("PONTO_EMBARQUE"), 30)),
        em(l.dia, Dia()),
        em(l.mes, Mes()),
        em(l.ano, Ano(t.anoQuatroDigitos)),
    };
}

/// The Vespra certificate's places, edible and not.
const Lugares VespraComestivel{{35, 30},  {35, 60},  {35, 80}, {35, 103}, {35, 122}, {37, 37},  {37, 106},
                               {39, 37},  {39, 106}, {41, 49}, {41, 106}, {43, 36},  {43, 106}, {45, 49},
                               {45, 106}, {47, 99},  {50, 64}, {50, 101}, {50, 115}, {50, 150}};
const Lugares VespraNaoComestivel{{34, 30},  {34, 60},  {34, 78}, {34, 100}, {34, 120}, {36, 37},  {36, 106},
                                  {38, 37},  {38, 106}, {40, 49}, {40, 106}, {42, 36},  {42, 106}, {45, 49},
                                  {45, 106}, {47, 95},  {49, 62}, {49, 101}, {49, 115}, {49, 150}};
const ColunasItem ItemVespraComestivel{8, 80, 103, 122};
const ColunasItem ItemVespraNaoComestivel{8, 78, 100, 119};

/// One edition's sheet: its first line and lines, the items' columns and the block's places and texts.
struct Edicao {
    int primeira, linhas;
    ColunasItem item;
    Lugares lugares;
    Textos textos = {};
};

/// The whole print: the first row's consignee and shipper serve every block.
void ImprimeReservado(Form& form, const Edicao& e, const Reservadas& r,
                      std::function<void(Folha&, Motivo, const Bloco&)> bloco = {})
{
    QString embarcador;
    const Bloco campos = BlocoReservado(e.lugares, e.textos, &embarcador);
    Folha f(form, {e.primeira, e.linhas, e.item, std::nullopt, Guarda::Nada, [campos, bloco](Folha& f, Motivo m) {
                       if (bloco)
                           bloco(f, m, campos);
                       else
                           f.Imprime(campos);
                   }});
    f.Inicio();
    embarcador = f.Coluna("EMBARCADOR");
    ImprimeComReservadas(f, r);
}

Reservadas ReservadasVespra(int coluna)
{
    return {120, coluna, 120, coluna};
}

} // namespace

// The certificates.

void ImprimeCertificadoSanitarioVespra(FormCertificado& variavel)
{
    Form& form = FormDe(variavel);
    const Edicao comestivel{16, 18, ItemVespraComestivel, VespraComestivel};
    const Edicao naoComestivel{19, 14, ItemVespraNaoComestivel, VespraNaoComestivel};
    ImprimeReservado(form, Comestivel(form) ? comestivel : naoComestivel, ReservadasVespra(8));
}

void ImprimeCertificadoSanitarioVespraCalder(FormCertificado& variavel)
{
    Form& form = FormDe(variavel);
    Comestivel(form);
    const Lugares calder{{29, 30},  {29, 60},  {29, 85}, {29, 106}, {29, 132}, {33, 37},  {33, 106},
                         {35, 37},  {35, 106}, {37, 40}, {37, 106}, {39, 34},  {39, 106}, {41, 49},
                         {41, 106}, {43, 85},  {47, 62}, {47, 101}, {47, 117}, {47, 150}};
    ImprimeReservado(form, {17, 12, {8, 85, 106, 130}, calder}, ReservadasVespra(8));
}

void ImprimeCertificadoSanitarioVespraTuvell(FormCertificado& variavel)
{
    Form& form = FormDe(variavel);
    Comestivel(form);
    const Lugares tuvell{{38, 30},  {38, 60},  {38, 77}, {38, 100}, {38, 130}, {40, 37},  {40, 115},
                         {42, 37},  {42, 115}, {44, 40}, {44, 115}, {46, 34},  {46, 115}, {48, 49},
                         {48, 115}, {50, 90},  {53, 62}, {53, 101}, {53, 117}, {53, 150}};
    Textos textos;
    textos.hora = [](Folha& f) { return HoraLacreZero(f) ? QString("XXXXXX") : HoraLacre()(f); };
    textos.anoQuatroDigitos = false;
    ImprimeReservado(form, {20, 16, {8, 77, 100, 130}, tuvell, textos}, ReservadasVespra(8));
}

void ImprimeCertificadoSanitarioVespraTamsin(FormCertificado& variavel)
{
    Form& form = FormDe(variavel);
    Comestivel(form, "/*PRG#8276*/");
    ImprimeReservado(form, {16, 18, ItemVespraComestivel, VespraComestivel}, ReservadasVespra(8));
}

void ImprimeCertificadoSanitarioPirrel(FormCertificado& variavel)
{
    Form& form = FormDe(variavel);
    if (Comestivel(form, "/*PRG#8156*/")) {
        const Lugares pirrel{{35, 34},  {35, 64},  {35, 84}, {35, 107}, {35, 126}, {37, 41},  {37, 110},
                             {39, 41},  {39, 110}, {41, 53}, {41, 110}, {43, 40},  {43, 110}, {45, 53},
                             {45, 110}, {47, 103}, {49, 57}, {49, 96},  {49, 112}, {49, 146}};
        ImprimeReservado(form, {18, 16, {12, 84, 107, 126}, pirrel}, ReservadasVespra(12));
    } else {
        ImprimeReservado(form, {18, 14, ItemVespraNaoComestivel, VespraNaoComestivel}, ReservadasVespra(8));
    }
}

// The Vespra plants' guides.

namespace {

/// The guides' blocks: lines B1 to B8 and the columns of the edition.
Lugares LugaresGuia(std::array<int, 8> b, std::array<int, 20> c)
{
    return {{b[0], c[0]},  {b[0], c[1]},  {b[0], c[2]},  {b[0], c[3]},  {b[0], c[4]},  {b[1], c[5]},  {b[1], c[6]},
            {b[2], c[7]},  {b[2], c[8]},  {b[3], c[9]},  {b[3], c[10]}, {b[4], c[11]}, {b[4], c[12]}, {b[5], c[13]},
            {b[5], c[14]}, {b[6], c[15]}, {b[7], c[16]}, {b[7], c[17]}, {b[7], c[18]}, {b[7], c[19]}};
}

Textos TextosGuia(bool serieTres)
{
    Textos t;
    if (serieTres)
        t.serie = SerieTres();
    return t;
}

} // namespace

void ImprimeGuiaTransitoVespra(FormCertificado& variavel)
{
    Form& form = FormDe(variavel);
    const bool comestivel = Comestivel(form);
    const int transporte = comestivel ? 37 : 36;
    const std::array<int, 20> colunas{30,  60,         80,  103, 122, 37,  107, 37,  107, 49,
                                      107, transporte, 107, 49,  107, 104, 64,  101, 115, 150};
    const Lugares lugares = comestivel ? LugaresGuia({36, 38, 40, 42, 44, 46, 49, 51}, colunas)
                                       : LugaresGuia({35, 37, 39, 42, 44, 46, 48, 50}, colunas);
    ImprimeReservado(form, {17, comestivel ? 18 : 17, {8, 80, 103, 122}, lugares, TextosGuia(true)},
                     ReservadasVespra(8));
}

void ImprimeGuiaTransitoVespraCalder(FormCertificado& variavel)
{
    Form& form = FormDe(variavel);
    Comestivel(form);
    const Lugares lugares =
        LugaresGuia({29, 33, 35, 37, 39, 41, 43, 47},
                    {30, 60, 85, 106, 132, 37, 107, 37, 107, 40, 107, 34, 107, 49, 107, 85, 62, 101, 117, 150});
    ImprimeReservado(form, {17, 12, {8, 85, 106, 130}, lugares, TextosGuia(true)}, ReservadasVespra(8));
}

void ImprimeGuiaTransitoVespraTamsin(FormCertificado& variavel)
{
    Form& form = FormDe(variavel);
    const bool comestivel = Comestivel(form);
    const Lugares lugares =
        LugaresGuia({35, 37, 39, 41, 43, 45, 47, 50},
                    {30, 60, 80, 103, 122, 37, 106, 37, 106, 49, 106, 36, 106, 49, 106, 99, 64, 101, 115, 150});
    // A block that closes a sheet before a further row puts the consignee, and on a form of no food also the sender,
    // one column to the right.
    ImprimeReservado(form, {16, 18, {8, 80, 103, 122}, lugares, TextosGuia(false)}, ReservadasVespra(8),
                     [comestivel](Folha& f, Motivo motivo, const Bloco& campos) {
                         Bloco bloco = campos;
                         if (motivo == Motivo::Itens)
                             for (Campo& campo : bloco)
                                 if ((campo.linha == 39 || (!comestivel && campo.linha == 37)) && campo.coluna == 106)
                                     campo.coluna = 107;
                         f.Imprime(bloco);
                     });
}

// The Dellow and Tamsin guides.

void ImprimeGuiaTransitoDellow(FormCertificado& variavel)
{
    Form& form = FormDe(variavel);
    form.RDprint1.TamanhoQteLinhas = 48;
    form.RDprint1.TamanhoQteLPP = Oito;
    Comestivel(form);
    const Lugares lugares{{33, 18}, {33, 41}, {33, 68}, {33, 86}, {33, 115}, {36, 22}, {36, 83},
                          {38, 22}, {38, 83}, {40, 32}, {40, 83}, {42, 25},  {42, 83}, {44, 42},
                          {44, 83}, {46, 81}, {49, 33}, {49, 73}, {49, 83},  {49, 123}};
    Textos textos;
    textos.fixo = Texto("REDAZERAVA");
    ImprimeReservado(form, {17, 14, {1, 68, 86, 108}, lugares, textos}, {131, 1, 131, 1});
}

void ImprimeGuiaTransitoTamsin(FormCertificado& variavel)
{
    Form& form = FormDe(variavel);
    const bool comestivel = Comestivel(form);
    const Lugares lugares{{27, 26},  {27, 53},  {27, 80}, {27, 101}, {27, 116}, {29, 40},  {29, 104},
                          {30, 40},  {30, 104}, {31, 40}, {31, 104}, {32, 40},  {32, 104}, {33, 40},
                          {33, 104}, {34, 89},  {40, 49}, {40, 99},  {40, 113}, {40, 143}};
    Textos textos;
    textos.serie = SerieTres();
    textos.fixo = Dado("MARCA");
    textos.sif = Juntos({Texto("SIF - "), Dado("SIF")});
    textos.anoQuatroDigitos = false;
    ColunasItem item{20, 80, 101, 122};
    item.codigoSif = 7;
    // Twelve lines between the first item and the block, laid out as the Dellow guide's: the copies' column and the
    // style of the place-and-date line follow the form and why the block is printed.
    ImprimeReservado(form, {15, 12, item, lugares, textos}, {120, 8, 120, comestivel ? 7 : 8, comestivel},
                     [comestivel](Folha& f, Motivo motivo, const Bloco& campos) {
                         const bool aDireita = !comestivel && motivo != Motivo::Itens;
                         const bool normal40 = comestivel ? motivo != Motivo::Itens : motivo != Motivo::Fim;
                         Bloco bloco = campos;
                         for (Campo& campo : bloco) {
                             if (campo.linha == 34 && aDireita)
                                 campo.coluna = 104;
                             if (campo.linha == 40 && normal40)
                                 campo.fonte = normal;
                         }
                         f.Imprime(bloco);
                     });
}
