/*
 * Prints the rows of the form's query sheet by sheet, then the memo by one of four closings, and
 * puts the page block on each sheet before leaving it. `Inicio` comes first, to set the query on
 * its first row. Three of the closings run `Itens` themselves, while `FechaComAsteriscos` expects
 * the rows to be printed already; all four end with `Encerra`, which prints the last block.
 * `linha` is the shared position: whatever prints in the item area must advance it, because the
 * tests for a full or empty sheet rest on it alone. The functions that return a `Valor` build
 * closures, which read the form, the query and the sheet at the moment the block is printed.
 */
#include "prints/certificados/Folha.h"

#include "frame/U_TALVO.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Format.h"

namespace certificados {

// `m` is declared before `linha` in the class and so is ready when `linha` reads it. The form is
// held by reference and has to outlive the sheet job.
Folha::Folha(Form& form, Modelo modelo) : form(form), rd(form.RDprint1), m(std::move(modelo)), linha(m.primeira) {}

void Folha::Imprime(int l, int coluna, const QString& texto, TFonte fonte)
{
    rd.ImpF(l, coluna, texto, fonte);
}

void Folha::Imprime(const Bloco& bloco)
{
    for (const Campo& campo : bloco) {
        const QString texto = campo.valor(*this);
        // Null and empty differ here: a null text is skipped, while an empty one still goes to the
        // printer.
        if (texto.isNull())
            continue;
        if (campo.simples)
            rd.Imp(campo.linha, campo.coluna, texto);
        else
            rd.ImpF(campo.linha, campo.coluna, texto, campo.fonte);
    }
}

// The block has to come before the reset, since it reads this sheet's totals. `itens`, `pedacos`,
// `ultimo` and the first row's consignee and destination carry over to the next sheet.
void Folha::FechaFolha(Motivo motivo, const std::optional<Marca>& marca)
{
    m.bloco(*this, motivo);
    if (marca) {
        const int l = marca->onde == Marca::UltimoItem           ? ultimo
                      : marca->onde == Marca::AbaixoDoUltimoItem ? ultimo + 1
                                                                 : marca->linha;
        if (marca->simples)
            rd.Imp(l, marca->coluna, "CONTINUA...");
        else
            rd.ImpF(l, marca->coluna, "CONTINUA...", comp17);
    }
    rd.Novapagina();
    linha = m.primeira;
    peso = 0;
    quantidade = 0;
}

void Folha::Inicio()
{
    Q().First();
    consignatario = Coluna("CONSIGNATARIO");
    destino = Coluna("DESTINO");
}

// Starts at the current row and does not rewind.
void Folha::Itens(const std::function<void()>& aposItem)
{
    const ColunasItem& c = m.item;
    while (!Q().Eof()) {
        // Testing before the row, not after it, leaves a sheet that the last row fills exactly
        // still open: 16 rows on 16 lines close nothing here, a 17th does. The closing then
        // decides whether another sheet is needed. The query already stands on the 17th row when
        // the block prints, so `Dado` reads that row's columns.
        if (Cheia())
            FechaFolha(Motivo::Itens, m.continua);
        QString descricao = Coluna("DESCRICAO");
        if (c.corteDescricao > 0)
            descricao = descricao.left(c.corteDescricao);
        if (c.codigoSif > 0)
            Imprime(linha, c.codigoSif, Coluna("CODIGO_PRODUTO_SIF"));
        Imprime(linha, c.descricao, descricao);
        const double p = Q()["PESO"].AsFloat();
        const double q = Q()["QUANTIDADE"].AsFloat();
        const QString textos[] = {Peso(p, c.larguraPeso), Quantidade(q, c.larguraQuantidade),
                                  Coluna("NATUREZA_VOLUME")};
        const int colunas[] = {c.peso, c.quantidade, c.volume};
        for (int i = 0; i < 3; ++i)
            if (c.simples)
                rd.Imp(linha, colunas[i], textos[i]);
            else
                Imprime(linha, colunas[i], textos[i]);
        // The sums take the unrounded values, not the printed texts.
        peso += p;
        quantidade += q;
        ++itens;
        Q().Next();
        // The cursor has already moved on, so `VerificaDiversos` and `aposItem` run with the next
        // row current, and with `linha` on the next free line.
        ultimo = linha++;
        if (m.guarda != Guarda::Nada) {
            form.Consignatario_Ini = consignatario;
            form.Destino_Ini = destino;
        }
        if (m.guarda == Guarda::InicioETotais) {
            form.Total_Peso = peso;
            form.Total_Quantidade = quantidade;
        }
        form.VerificaDiversos();
        if (aposItem)
            aposItem();
    }
}

// The closings.

namespace {

QString Limpo(const QString& pedaco)
{
    return Form::RemoveChar(pedaco.trimmed());
}

} // namespace

void FechaComAsteriscos(Folha& f, const Asteriscos& fecho, const Pedacos& pedacos)
{
    // A full sheet with an empty memo gets no closing line and no further sheet. A full sheet with
    // a memo is closed, and the new one, still empty, gets no asterisks either; the line needs at
    // least one line above it.
    if (f.MemoTemLinha() || f.Livre()) {
        if (f.Cheia())
            f.FechaFolha(Motivo::Observacao, fecho.marca);
        if (!f.Vazia()) {
            const QString linha = RepeteCaractere('*', fecho.quantos);
            if (fecho.simples)
                f.rd.Imp(f.linha, fecho.coluna, linha);
            else
                f.Imprime(f.linha, fecho.coluna, linha, fecho.fonte);
            ++f.linha;
        }
    }
    // Each piece is printed once the text reaches its first character: a text of exactly two pieces and one
    // character still prints that character.
    const QString memo = f.Memo();
    const qsizetype tamanho = memo.trimmed().size();
    for (int n = 0; n < 3; ++n) {
        // With a width of 100, a trimmed memo of 2 characters gives one piece, 101 give two and
        // 201 give three. The limits rise with n, so the first one missed ends the loop.
        if (tamanho <= (n == 0 ? 1 : n * pedacos.largura))
            break;
        if (f.Cheia())
            f.FechaFolha(Motivo::Observacao, n == 0 ? pedacos.primeira : pedacos.demais);
        const QString pedaco = Limpo(memo.mid(n * pedacos.largura, pedacos.largura));
        if (pedacos.simples)
            f.rd.Imp(f.linha, pedacos.coluna, pedaco);
        else
            f.Imprime(f.linha, pedacos.coluna, pedaco);
        ++f.linha;
        ++f.pedacos;
    }
    f.Encerra();
}

// The block is kept as one string and cut from the front line by line, then rebuilt for the next
// sheet.
void ImprimeComBlocoObs(Folha& f, int coluna, int largura)
{
    const QString memo = f.Memo().trimmed();
    const auto monta = [&] { return RepeteTexto("*", largura) + "Obs:" + memo; };
    QString bloco = monta();
    // Rounded up to whole lines: with a width of 126 and a memo of 100 characters the text has 126
    // + 4 + 100 = 230 characters, which makes 2 lines. A blank memo gives 0, which turns the block
    // off during the rows.
    const int n = memo.isEmpty() ? 0 : int((bloco.size() + largura - 1) / largura);
    const auto linhaDoBloco = [&] {
        if (bloco.size() < largura)
            bloco += RepeteCaractere('X', largura - bloco.size());
        f.Imprime(f.linha++, coluna, Limpo(bloco.left(largura)));
        bloco.remove(0, largura);
    };
    f.Itens([&] {
        // True when exactly n lines are left: with 16 lines and n = 2, after the 14th row of a
        // sheet. The block then takes the foot, and a further row finds the sheet full.
        if (n > 0 && f.m.linhas - n == f.linha - f.m.primeira) {
            while (bloco.size() > 1)
                linhaDoBloco();
            bloco = monta();
        }
    });
    // Neither a full sheet nor one without rows gets a closing.
    if (f.Livre() && !f.Vazia()) {
        if (memo.isEmpty()) {
            f.Imprime(f.linha++, coluna, RepeteCaractere('*', largura));
        } else {
            while (f.Livre()) {
                if (bloco.isEmpty())
                    f.Imprime(f.linha++, coluna, RepeteCaractere('X', largura));
                else
                    linhaDoBloco();
            }
        }
    }
    f.Encerra();
}

void ImprimeComReservadas(Folha& f, const Reservadas& r)
{
    QString obs = f.Memo().trimmed();
    // Eight lines at most: a longer text goes on in eight lines on each further sheet.
    const int p = obs.isEmpty() ? 0 : std::min<int>(8, int((obs.size() + r.largura - 1) / r.largura));
    const int cruzaAte = f.Fim() - 1 - p;
    const int antesDaObservacao = f.m.linhas - p;
    const auto linhaDaObservacao = [&] {
        f.Imprime(f.linha++, r.coluna, Form::RemoveChar(obs.left(r.largura).trimmed()));
        obs.remove(0, r.largura);
    };
    f.Itens([&] {
        // `itens` counts over all sheets, so this holds once, on the first sheet, when its rows
        // reach the reserved lines.
        if (f.itens == antesDaObservacao && !obs.isEmpty())
            while (f.linha > cruzaAte && f.linha < f.Fim())
                linhaDaObservacao();
    });
    // With 13 rows in that example the observation already stands on the only sheet, and just what
    // is left of it goes on. With 20 it was printed on the first sheet and is loaded again for the
    // last; with fewer than 13 it was not touched.
    if (f.itens != antesDaObservacao)
        obs = f.Memo().trimmed();
    if (r.abaixoDosItens) {
        while (!obs.isEmpty()) {
            if (f.Cheia())
                f.FechaFolha(Motivo::Observacao, std::nullopt);
            linhaDaObservacao();
        }
        if (f.Livre())
            f.Imprime(f.linha++, r.colunaRisco, RepeteCaractere('x', r.riscos));
        f.Encerra();
        return;
    }
    // Each pass fills a line or closes a full sheet, and the loop ends when the text is used up
    // and the sheet is full. Reserved lines left over after the text are printed empty, which
    // still advances `linha`.
    while (!obs.isEmpty() || f.linha < f.Fim()) {
        if (f.linha >= f.Fim())
            f.FechaFolha(Motivo::Observacao, std::nullopt);
        else if (f.linha <= cruzaAte)
            f.Imprime(f.linha++, r.colunaRisco, RepeteCaractere('x', r.riscos));
        else
            linhaDaObservacao();
    }
    f.Encerra();
}

void ImprimeComObs(Folha& f, const ObsAsteriscos& o)
{
    f.Itens();
    // Tests the memo as typed, so one of blanks alone also closes a full sheet; the new sheet is
    // then filled with asterisks without an "OBS: ".
    if (o.aposItens && f.MemoTemLinha() && f.Cheia())
        f.FechaFolha(Motivo::Observacao, o.aposItens);
    QString texto = TextoEmUmaLinha(f.Memo().trimmed()).trimmed();
    if (!texto.isEmpty())
        texto = "OBS: " + texto;
    while (!texto.isEmpty()) {
        if (f.Cheia())
            f.FechaFolha(Motivo::Observacao, o.naObservacao);
        // The prefix counts towards the width: at 132, a memo of 200 characters makes 205, printed
        // as 132 and then 73 followed by 59 asterisks.
        QString pedaco = texto.left(o.largura);
        pedaco += RepeteCaractere('*', o.largura - pedaco.size());
        texto.remove(0, o.largura);
        f.Imprime(f.linha++, o.coluna, pedaco);
    }
    while (f.Livre())
        f.Imprime(f.linha++, o.coluna, RepeteCaractere('*', o.largura));
    f.Encerra();
}

// The values.

QString Peso(double valor, int largura)
{
    return AlinhaDireita(FormatFloat(",0.000", valor), largura);
}

QString Quantidade(double valor, int largura, const QString& mascara)
{
    return AlinhaDireita(FormatFloat(mascara, valor), largura);
}

Valor Texto(const QString& texto)
{
    return [texto](Folha&) { return texto; };
}

Valor Dado(const QString& nome)
{
    return [nome](Folha& f) { return f.Coluna(nome); };
}

Valor Dado(const QString& nome, int caracteres)
{
    return [nome, caracteres](Folha& f) { return f.Coluna(nome).left(caracteres); };
}

Valor Edit(TEdit Form::*edit)
{
    return [edit](Folha& f) { return (f.form.*edit).Text(); };
}

Valor DaEdicao(const QString& nome)
{
    return [nome](Folha&) { return TextoEdicao(nome); };
}

Valor MarcaOuEdicao(const QString& nome)
{
    return [nome](Folha& f) {
        const QString marca = f.Coluna("MARCA");
        // Blanks count as no brand, but a brand that is there prints untrimmed.
        return marca.trimmed().isEmpty() ? TextoEdicao(nome) : marca;
    };
}

Valor Juntos(std::vector<Valor> partes)
{
    return [partes](Folha& f) {
        // Starting from an empty text, not a null one, means the joined result is printed even
        // when all its parts are null.
        QString texto = "";
        for (const Valor& parte : partes)
            texto += parte(f);
        return texto;
    };
}

Valor Direita(Valor valor, int n)
{
    return [valor, n](Folha& f) { return AlinhaDireita(valor(f), n); };
}

Valor Se(std::function<bool(Folha&)> condicao, Valor valor, Valor senao)
{
    return [condicao, valor, senao](Folha& f) {
        if (condicao(f))
            return valor(f);
        // Without an alternative the result is null, and the block skips the place.
        return senao ? senao(f) : QString();
    };
}

Valor OuDiversos(Valor valor)
{
    return [valor](Folha& f) { return f.form.ImprimeDiversos ? QString("DIVERSOS") : valor(f); };
}

Valor PesoFolha()
{
    return [](Folha& f) { return Peso(f.peso); };
}

Valor QuantidadeFolha(int largura)
{
    return [largura](Folha& f) { return Quantidade(f.quantidade, largura); };
}

Valor PesoForm()
{
    // Holds this job's figures only under `Guarda::InicioETotais`, which makes `Itens` store them
    // on the form.
    return [](Folha& f) { return Peso(f.form.Total_Peso); };
}

Valor QuantidadeForm(const QString& mascara, int largura)
{
    return [mascara, largura](Folha& f) { return Quantidade(f.form.Total_Quantidade, largura, mascara); };
}

Valor Graus(bool seNaoZero)
{
    return [seNaoZero](Folha& f) {
        // The comparison is with the exact text, so "00" or "0,0" still prints.
        if (seNaoZero && f.form.edGrau1.Text() == "0")
            return QString();
        return f.form.edGrau1.Text() + " " + f.form.edGrau2.Text();
    };
}

Valor Vias()
{
    return [](Folha& f) { return FormatFloat("00", f.form.edVias.Value()); };
}

bool HoraLacreZero(Folha& f)
{
    // Comparing the formatted text ignores fractions of a second.
    return FormatDateTime("hh:nn:ss", f.form.AdrockDateTimeEdit3.Time()) == "00:00:00";
}

Valor HoraLacre(bool seNaoZero)
{
    return [seNaoZero](Folha& f) {
        if (seNaoZero && HoraLacreZero(f))
            return QString();
        return FormatDateTime("hh:nn:ss", f.form.AdrockDateTimeEdit3.Time());
    };
}

Valor Dia()
{
    return [](Folha&) { return FormatDateTime("DD", Today()); };
}

Valor Mes()
{
    return [](Folha&) { return MesExtenso(DecodificaDataHora(Today()).Mes); };
}

Valor Ano(bool quatroDigitos)
{
    return [quatroDigitos](Folha&) { return FormatDateTime(quatroDigitos ? "YYYY" : "YY", Today()); };
}

Valor ConsignatarioInicial()
{
    return [](Folha& f) { return f.consignatario; };
}

Valor DestinoInicial()
{
    return [](Folha& f) { return f.destino; };
}

Valor SifDigitado()
{
    return [](Folha& f) {
        const QString sif = f.form.EdtSif.Text();
        return "SIF - " + (sif.trimmed().isEmpty() ? f.Coluna("SIF") : sif);
    };
}

Valor TransporteOuPlaca()
{
    return [](Folha& f) {
        const QString meio = f.form.edMeioTransporte.Text();
        // Only an empty field gives way to the plate: blanks typed there are printed as they stand.
        return meio.isEmpty() ? "ROD: " + f.form.edPlaca.Text() : meio;
    };
}

bool ImprimeDados(Folha& f)
{
    const TQuery& dados = f.form.Q_Verifica_Imprime_Dados;
    // The order matters: the field is read once the query is known to be open and to hold a row.
    return dados.Active() && !dados.IsEmpty() && dados["IMPRIME_DADOS_CERTIFICADO"].AsInteger() == 1;
}

Valor TransporteRodoviario()
{
    return [](Folha& f) {
        const QString meio = f.form.edMeioTransporte.Text();
        const QString placa = f.form.edPlaca.Text();
        QString texto = "";
        if (ImprimeDados(f)) {
            texto = "RODOVIARIO";
            if (!meio.trimmed().isEmpty())
                texto += " - " + meio;
        } else if (!meio.trimmed().isEmpty()) {
            texto = meio;
        }
        // With a plate ABC and a means X, this gives "RODOVIARIO - X - ABC" when the company's
        // data is printed and "X - ABC" when not; without a means both give "RODOVIARIO - ABC".
        // With neither means nor plate, the second case leaves an empty text.
        if (!placa.trimmed().isEmpty())
            texto = (texto.isEmpty() ? QString("RODOVIARIO") : texto) + " - " + placa;
        return texto;
    };
}

bool Comestivel(Form& form, const QString& etiqueta)
{
    // Any answer other than 1 counts as not edible.
    return form.VerificaProdutoComestivelNaoComestivel(etiqueta) == 1;
}

Form& FormDe(FormVar<Form>& variavel)
{
    return *variavel;
}

} // namespace certificados
