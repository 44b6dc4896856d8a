#include "prints/NotaSaida.h"

#include "prints/NotaSaida.sql.h"

#include "frame/Consultas.h"
#include "platform/core/Guard.h"

#include <QRegularExpression>

#include <cmath>

using sql = NotaSaida_sql;

namespace nota_saida {

// ---- Values and formats

QString CompletaEspacosEsquerda(const QString& text, int n)
{
    return TF_Nota_Faturada::RetRec(text, n);
}

Formato ComoTexto()
{
    return [](const TField& field) { return field.AsString(); };
}

Formato Mascara(const QString& mask)
{
    return [mask](const TField& field) { return NumeroImpresso(mask, field.AsFloat()); };
}

Formato MascaraDireita(const QString& mask, int largura)
{
    return [mask, largura](const TField& field) {
        return CompletaEspacosEsquerda(NumeroImpresso(mask, field.AsFloat()), largura);
    };
}

Formato Primeiros(int caracteres)
{
    return [caracteres](const TField& field) { return field.AsString().left(caracteres); };
}

Formato Trecho(int de, int ate)
{
    return [de, ate](const TField& field) { return field.AsString().trimmed().mid(de - 1, ate - de + 1); };
}

Valor Nota(const QString& coluna, Formato formato)
{
    return [coluna, formato](const Impressao& impressao) { return formato(impressao.N(coluna)); };
}

Valor Item(const QString& coluna, Formato formato)
{
    return [coluna, formato](const Impressao& impressao) { return formato(impressao.I(coluna)); };
}

Valor Texto(const QString& texto)
{
    return [texto](const Impressao&) { return texto; };
}

Valor NumeroNota(const QString& mask)
{
    return [mask](const Impressao& impressao) { return NumeroImpresso(mask, impressao.numero); };
}

Valor Se(std::function<bool(const Impressao&)> condicao, Valor valor, Valor senao)
{
    return [condicao, valor, senao](const Impressao& impressao) {
        if (condicao(impressao))
            return valor(impressao);
        return senao ? senao(impressao) : QString();
    };
}

namespace {

bool TemDigito(const QString& texto)
{
    return std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); });
}

/// A number without any digit would not convert: it prints as it is stored.
QString FormataDocumento(const QString& numero, bool cnpj)
{
    if (!TemDigito(numero))
        return numero;
    return cnpj ? FormataCNPJ(numero) : FormataCPF(numero);
}

} // namespace

Formato ComoCnpj()
{
    return [](const TField& field) { return FormataDocumento(field.AsString(), true); };
}

Valor DocumentoCliente(const QString& estrangeiro)
{
    return [estrangeiro](const Impressao& impressao) {
        QString tipo = impressao.N("TIPO_PESSOA").AsString();
        if (!estrangeiro.isEmpty() && tipo == "E")
            return estrangeiro;
        return FormataDocumento(impressao.N("CGC_CLIENTE").AsString(), tipo == "J");
    };
}

Valor DocumentoTransportadora()
{
    return [](const Impressao& impressao) {
        QString tipo = impressao.N("TIPO_PESSOA_TRANSP").AsString();
        QString numero = impressao.N("CGC_TRANSPORTADORA").AsString();
        if (tipo != "J" && tipo != "F")
            return numero;
        return FormataDocumento(numero, tipo == "J");
    };
}

Valor DocumentoEmGrupos(bool estrangeiroZerado)
{
    return [estrangeiroZerado](const Impressao& impressao) {
        QString tipo = impressao.N("TIPO_PESSOA").AsString();
        if (estrangeiroZerado && tipo == "E")
            return QString("00.000.000/0000-00");
        QString n = impressao.N("CGC_CLIENTE").AsString();
        if (tipo == "J")
            return n.mid(0, 2) + "." + n.mid(2, 3) + "." + n.mid(5, 3) + "/" + n.mid(8, 4) + "-" + n.mid(12, 2);
        return n.mid(0, 3) + "." + n.mid(3, 3) + "." + n.mid(6, 3) + "-" + n.mid(9, 2);
    };
}

Valor NaturezaComPonto()
{
    return [](const Impressao& impressao) {
        QString codigo = impressao.N("CODIGO_NATUREZA_OPERACAO").AsString().trimmed();
        return codigo.left(1) + "." + codigo.mid(1, 15);
    };
}

namespace {

QString NotasAvulsasCom(const QString& endereco, Exterior exterior)
{
    QString notas = NotaSaida_sql::NotasAvulsas;
    return notas.replace("/*ENDERECO*/", endereco)
        .replace("/*DOCUMENTO*/", exterior == Exterior::PelaOrigem ? NotaSaida_sql::DocumentoAvulsaPelaOrigem
                                                                   : NotaSaida_sql::DocumentoAvulsaExterior);
}

} // namespace

QString NotasAvulsas(bool enderecoDaPropriedade, Exterior exterior)
{
    return NotasAvulsasCom(enderecoDaPropriedade ? NotaSaida_sql::EnderecoAvulsaPropriedade
                                                 : NotaSaida_sql::EnderecoAvulsaDescricao,
                           exterior);
}

QString NotasAvulsasComInscricao(const QString& endereco)
{
    return NotasAvulsasCom(endereco, Exterior::PelaOrigem)
        .replace("TALVO_PEC.PROPRIEDADE_RURAL PROPRIEDADE_RURAL", "TALVO_AGR.PROPRIEDADE_RURAL PROPRIEDADE_RURAL")
        .replace("PROPRIEDADE_RURAL.INSCRICAO_PRODUTOR", "PROPRIEDADE_RURAL.INSCRICAO_ESTADUAL");
}

QString Etiquetada(const QString& sql, const QString& etiqueta)
{
    QString texto = sql;
    const QString marca = "/*ETIQUETA*/";
    if (texto.contains(marca))
        return texto.replace(marca, etiqueta);
    if (etiqueta.isEmpty())
        return texto;
    static const QRegularExpression primeira(R"(\b(SELECT|BEGIN|UPDATE|INSERT|DELETE)\b)",
                                             QRegularExpression::CaseInsensitiveOption);
    // The statement's opening comment lines are no part of it.
    qsizetype inicio = 0;
    while (texto.mid(inicio).trimmed().startsWith("--")) {
        const qsizetype fim = texto.indexOf('\n', inicio);
        if (fim < 0)
            return texto;
        inicio = fim + 1;
    }
    QRegularExpressionMatch m = primeira.match(texto, inicio);
    if (m.hasMatch())
        texto.insert(m.capturedEnd(), " " + etiqueta);
    return texto;
}

Bloco TotaisPadrao(int linha, std::array<int, 5> c)
{
    return {
        {linha, c[0], Nota("BASE_ICMS", Mascara(Moeda))},
        {linha, c[1], Nota("IMPOSTO_ICMS", Mascara(Moeda))},
        {linha, c[2], Texto("0,00")},
        {linha, c[3], Texto("0,00")},
        {linha, c[4], Nota("TOTAL_PRODUTOS", Mascara(Moeda))},
        {linha + 2, c[0], [](const Impressao& i) { return i.FreteNota(); }},
        {linha + 2, c[1], Texto("0,00")},
        {linha + 2, c[2], Nota("DESPESAS_ACESSORIAS", Mascara(Moeda))},
        {linha + 2, c[3], Nota("VALOR_TOTAL_IPI", Mascara(Moeda))},
        {linha + 2, c[4], Nota("VALOR_TOTAL", Mascara(Moeda))},
    };
}

Bloco TotaisAnulados(int linha, std::array<int, 5> colunas)
{
    Bloco b;
    for (int l : {linha, linha + 2})
        for (int coluna : colunas)
            b.push_back({l, coluna, Texto("******")});
    return b;
}

Bloco BlocoTransportadora(const PosicoesTransportadora& p, Valor documento, Valor volumes, const QString& peso)
{
    return {
        {p.linha, p.nome, Nota("RAZAO_SOCIAL_TRANSPORTADORA")},
        {p.linha, p.frete, Nota("TIPO_FRETE")},
        {p.linha, p.placa, Nota("PLACA_VEICULO"), p.fontePlaca},
        {p.linha, p.documento, std::move(documento)},
        {p.linha + 2, p.nome, Nota("ENDERECO_TRANSPORTADORA")},
        {p.linha + 2, p.cidade, Nota("CIDADE_TRANSPORTADORA")},
        {p.linha + 2, p.uf, Nota("UF_TRANSPORTADORA")},
        {p.linha + 2, p.documento, Nota("INSCRICAO_ESTADUAL_TRANSP")},
        {p.linha + 4, p.volumes, std::move(volumes)},
        {p.linha + 4, p.especie, Nota("ESPECIE_VOLUMES")},
        {p.linha + 4, p.bruto, Nota("PESO_BRUTO", Mascara(peso))},
        {p.linha + 4, p.liquido, Nota("PESO_LIQUIDO", Mascara(peso))},
    };
}

Bloco TransportadoraAnulada(const PosicoesTransportadora& p)
{
    const int nome = p.nomeAnulado > 0 ? p.nomeAnulado : p.nome;
    Bloco b;
    for (auto [linha, coluna, asteriscos] : {std::tuple{p.linha, nome, 16},
                                             {p.linha, p.frete, 2},
                                             {p.linha, p.placa, 8},
                                             {p.linha, p.documento, 8},
                                             {p.linha + 2, nome, 16},
                                             {p.linha + 2, p.cidade, 16},
                                             {p.linha + 2, p.uf, 3},
                                             {p.linha + 2, p.documento, 9},
                                             {p.linha + 4, p.volumes, 3},
                                             {p.linha + 4, p.especie, 5},
                                             {p.linha + 4, p.bruto, 7},
                                             {p.linha + 4, p.liquido, 7}})
        b.push_back({linha, coluna, Texto(QString(asteriscos, '*'))});
    return b;
}

// ---- The invoice at hand

Impressao::Impressao(Origem& origem, const Edicao& edicao, TRDprint& impressora)
    : origem(origem), edicao(edicao), rd(impressora)
{}

TF_Nota_Faturada& Impressao::Form() const
{
    if (!origem.navegador)
        Raise("Esta impressão só se faz a partir do navegador de notas faturadas.");
    return *origem.navegador;
}

void Impressao::Grava(const std::function<void()>& gravacao)
{
    if (aguardaSaida)
        return gravacao();
    Transaction propria;
    gravacao();
    propria.Commit();
}

void Impressao::Imp(int linhaTexto, int colunaTexto, const QString& texto)
{
    rd.Imp(linhaTexto, colunaTexto, texto);
}

void Impressao::ImpF(int linhaTexto, int colunaTexto, const QString& texto, TFonte fonte)
{
    rd.ImpF(linhaTexto, colunaTexto, texto, fonte);
}

void Impressao::Imprime(const Bloco& bloco)
{
    for (const Campo& campo : bloco) {
        QString texto = campo.valor(*this);
        if (texto.isEmpty())
            continue;
        int l = campo.linha == 0 ? linha : campo.linha;
        if (campo.comEstilo || campo.fonte != TFonte{})
            ImpF(l, campo.coluna, texto, campo.fonte);
        else
            Imp(l, campo.coluna, texto);
    }
}

int Impressao::PaginasPara(int total) const
{
    return PaginasPara(std::vector<double>(static_cast<size_t>(std::max(total, 0)), 1));
}

int Impressao::PaginasPara(const std::vector<double>& acumulados) const
{
    if (edicao.paginacao.tipo != Paginacao::Transporte)
        return 1;
    int paginasNota = 1, naPagina = 0;
    bool trouxe = false;
    for (size_t linha = 0; linha + 1 < acumulados.size(); ++linha)
        if (++naPagina >= Capacidade(trouxe)) {
            ++paginasNota;
            naPagina = 0;
            trouxe = trouxe || acumulados[linha] > 0;
        }
    return paginasNota;
}

int Impressao::Capacidade(bool trouxe) const
{
    const Paginacao& p = edicao.paginacao;
    return std::max(1, trouxe && p.linhasContinuacao > 0 ? p.linhasContinuacao : p.linhas);
}

void Impressao::DeTransporte(int colunaTexto, const QString& mascara)
{
    if (acumulado <= 0)
        return;
    ++linha;
    Imp(linha, colunaTexto, "DE TRANSPORTE .....  " + NumeroImpresso(mascara, acumulado));
    transportou = true;
}

void Impressao::Transporta()
{
    if (edicao.aoTransportar)
        edicao.aoTransportar(*this);
    rd.Novapagina();
    ++pagina;
    linhas = 0;
    Imprime(edicao.cabecalho);
    if (edicao.aoContinuar)
        edicao.aoContinuar(*this);
}

void Impressao::ContaLinha(bool haMais)
{
    ++linhas;
    if (edicao.paginacao.tipo != Paginacao::Transporte || !haMais)
        return;
    if (linhas >= Capacidade(transportou))
        Transporta();
}

void Impressao::NovaLinha()
{
    if (edicao.paginacao.tipo == Paginacao::Transporte && linhas >= Capacidade(transportou))
        Transporta();
    ++linhas;
}

bool Impressao::PaginaCheia() const
{
    const Continuacao& c = edicao.continuacao;
    // The page changes whenever it is full: the count of pages that the rows alone would take is no limit, since a
    // long description takes more lines than its row.
    return linhasPagina >= c.linhas - (transportou ? 1 : 0) && linhasNota > c.linhas;
}

void Impressao::TransportaContinuacao()
{
    const Continuacao& c = edicao.continuacao;
    pendente = true;
    linha += c.linhaATransportar;
    Imp(linha, c.colunaATransportar, c.aTransportar + NumeroImpresso(c.mascaraATransportar, acumulado));
    Imprime(c.anulados);
    Imprime(c.rodapeFolha);
    rd.Novapagina();
    ++pagina;
    Imprime(edicao.cabecalho);
    linha = c.reinicio;
    linhasPagina = 0;
}

bool Impressao::TrazTransporte()
{
    const Continuacao& c = edicao.continuacao;
    if (!pendente || acumulado == 0 || (acumulado < 0 && !c.trazNegativo))
        return false;
    Imp(linha, c.colunaDeTransporte, c.deTransporte + NumeroImpresso(c.mascaraDeTransporte, acumulado));
    transportou = true;
    pendente = false;
    ++linha;
    return true;
}

void Impressao::Avanca()
{
    if (PaginaCheia())
        TransportaContinuacao();
    ++linha;
    TrazTransporte();
}

bool Impressao::VerificaPagina(bool forca)
{
    if (forca || PaginaCheia())
        TransportaContinuacao();
    return TrazTransporte();
}

void Impressao::LinhaSeguinte()
{
    ++linhasPagina;
    ++linhasNota;
    Avanca();
}

void Impressao::VerificaLimite() const
{
    const Paginacao& p = edicao.paginacao;
    if (p.tipo == Paginacao::Limite && linhas > p.linhas) {
        Inform(p.mensagem);
        Abort();
    }
}

void Impressao::ImprimeTextoBlocos(const QString& texto, int colunaTexto, int largura, int pedacos)
{
    QString linhaUnica = TextoEmUmaLinha(texto);
    for (int i = 0; i < pedacos; ++i) {
        QString pedaco = linhaUnica.mid(i * largura, largura);
        if (pedaco.isEmpty())
            continue;
        Imp(linha, colunaTexto, pedaco);
        ++linha;
        ContaLinha();
    }
}

QStringList PedacosPorLinha(const QString& texto)
{
    QString limpo = RemoveCaracteresEspeciais(texto);
    if (!limpo.contains('\r'))
        return {limpo};
    // Every piece ends at a CR of the cleaned text. A first cut counted in the text as it came would, once a line
    // feed before that CR is gone, carry the next line's first character onto this one.
    QStringList pedacos;
    qsizetype inicio = 0;
    for (qsizetype cr = limpo.indexOf('\r'); cr >= 0; cr = limpo.indexOf('\r', inicio)) {
        pedacos << SubstituiTexto(limpo.mid(inicio, cr - inicio + 1), "\n", "");
        inicio = cr + 1;
    }
    pedacos << SubstituiTexto(limpo.mid(inicio), "\n", "");
    return pedacos;
}

QString TextoVencimentos(TDataSet& datas)
{
    QString texto = "Data Vencimento: ";
    // The first date's row number is no count of dates: it is 1 whenever that date has one title, however many dates
    // follow. An invoice of several due dates prints all of them, or the customer would be shown one instalment only.
    if (datas.RecordCount() <= 1 && (datas.IsEmpty() || datas["NUM"].AsInteger() <= 1))
        return texto + (datas.IsEmpty() ? QString() : datas["DATA_VENCIMENTO"].AsString());
    for (TDataSet& data : datas)
        texto += " / " + data["DATA_VENCIMENTO"].AsString();
    return texto;
}

void Impressao::ImprimeTextoLinhas(const QString& texto, int colunaTexto)
{
    const QStringList pedacos = PedacosPorLinha(texto);
    for (qsizetype p = 0; p < pedacos.size(); ++p) {
        Imp(linha, colunaTexto, pedacos[p]);
        if (p + 1 < pedacos.size()) {
            ++linha;
            ContaLinha();
        }
    }
}

QStringList QuebraLinhas(const QString& texto, int largura)
{
    // Words are the runs between blanks and tabs, a quoted passage counting as one word with what it touches.
    QStringList palavras;
    QString palavra;
    QChar aspas;
    for (QChar c : texto) {
        if (aspas.isNull() && (c == ' ' || c == '\t')) {
            if (!palavra.isEmpty())
                palavras << palavra;
            palavra.clear();
            continue;
        }
        if (c == '"' || c == '\'')
            aspas = aspas.isNull() ? c : (aspas == c ? QChar() : aspas);
        palavra += c;
    }
    if (!palavra.isEmpty())
        palavras << palavra;

    QStringList linhas;
    QString atual;
    for (const QString& p : palavras) {
        if (!atual.isEmpty() && atual.size() + 1 + p.size() > largura) {
            linhas << atual;
            atual.clear();
        }
        atual += (atual.isEmpty() ? "" : " ") + p;
    }
    if (!atual.isEmpty())
        linhas << atual;
    return linhas;
}

void Impressao::AbreObservacoes()
{
    TQuery& observacao = Form().Q_Observacao;
    observacao.Close();
    bool padrao = Form().Q_VerificaMarchant["QUANTIDADE"].AsInteger() <= 0 &&
                  Form().Q_VerificaDistribuicao["QUANTIDADE"].AsInteger() <= 0;
    observacao.SetSQL(padrao ? Form().Q_Observacao_MetodoC.SQL() : Form().Q_ObservacaoMarchant.SQL());
    observacao.Param("SEQUENCIAL_NOTA_SAIDA") = N("SEQUENCIAL_NOTA_SAIDA").Value();
    observacao.Open();
}

void Impressao::ImprimeQuebrado(const QString& texto, int colunaTexto, int largura, TFonte fonte, int ultimaLinha)
{
    for (const QString& pedaco : QuebraLinhas(TextoEmUmaLinha(texto), largura)) {
        if (ultimaLinha > 0 && linha > ultimaLinha)
            return;
        if (fonte != TFonte{})
            ImpF(linha, colunaTexto, pedaco, fonte);
        else
            Imp(linha, colunaTexto, pedaco);
        ++linha;
    }
}

void Impressao::AbreItens(const QString& sql)
{
    TQuery& itens = Form().Q_Item_Nota;
    itens.Close();
    itens.SetSQL(sql);
    itens.Param("SEQUENCIAL_NOTA_SAIDA") = N("SEQUENCIAL_NOTA_SAIDA").Value();
    itens.Open();
}

void Impressao::ImprimeItens(const Bloco& produto, const Bloco& descricao, int colunaTexto, int colunaSuframa)
{
    TQuery& itens = Form().Q_Item_Nota;
    linhas = 0;
    for (; !itens.Eof(); itens.Next()) {
        ++linha;
        ContaLinha();
        if (!I("CODIGO_PRODUTO").IsNull()) {
            Imprime(produto);
        } else if (I("OBSERVACAO_CORPO").IsNull()) {
            Imprime(descricao);
        } else {
            ImprimeTextoLinhas(I("OBSERVACAO_CORPO").AsString(), colunaTexto);
            if (I("DESCONTO_SUFRAMA").AsFloat() != 0)
                Imp(linha, colunaSuframa, MascaraDireita(Moeda, 10)(I("DESCONTO_SUFRAMA")));
        }
    }
    itens.Last();
}

double Impressao::PrecoPauta(const Variant& tabela) const
{
    TQuery& pauta = Form().Q_VerificaPauta;
    pauta.Close();
    pauta.Param("SEQUENCIAL_PRODUTO") = I("SEQUENCIAL_PRODUTO").Value();
    pauta.Param("SEQUENCIAL_TABELA_PRECO") = tabela;
    pauta.Open();
    if (pauta.IsEmpty() || pauta["PRECO"].AsFloat() <= I("VALOR_UNITARIO").AsFloat())
        return 0;
    return pauta["PRECO"].AsFloat();
}

void Impressao::ParcelasCorridas(int primeiraLinha, int limite, int intervalo)
{
    TQuery& fatura = Form().Q_Fatura;
    fatura.Close();
    fatura.Param("SEQUENCIAL_NOTA_SAIDA") = N("SEQUENCIAL_NOTA_SAIDA").Value();
    fatura.Open();
    int linhaParcela = primeiraLinha;
    coluna = 1;
    for (TDataSet& titulo : fatura) {
        QString entrada = titulo["NUMERO_TITULO"].AsString() + "  " + titulo["DATA_VENCIMENTO"].AsString() + "  " +
                          NumeroImpresso("###,###,##0.00", titulo["VALOR"].AsFloat());
        if (entrada.size() + coluna > limite) {
            ++linhaParcela;
            coluna = 1;
        }
        Imp(linhaParcela, coluna, entrada);
        coluna += static_cast<int>(entrada.size()) + intervalo;
    }
}

QString Impressao::FreteNota(const QString& mask) const
{
    TQuery& frete = Form().Q_Frete;
    frete.Close();
    frete.Param("SEQUENCIAL_NOTA_SAIDA") = N("SEQUENCIAL_NOTA_SAIDA").Value();
    frete.Param("TIPO_FRETE") = Form().Q_Item_Nota.Active() ? Form().Q_Item_Nota["TIPO_FRETE"].Value() : Variant{};
    frete.Open();
    if (Form().Q_Parametros["IMPRIME_FRETE_NOTA"].AsInteger() == 0 && frete["TIPO_FRETE"].AsInteger() != 1)
        return "0,00";
    return NumeroImpresso(mask, N("FRETE").AsFloat());
}

void PortaDoFaturamento(TF_Nota_Faturada& form, const QString& etiqueta)
{
    TQuery& nota = form.Q_Imprime_Nota;
    QString especie = nota["ESPECIE"].AsString();
    QString categoria = nota["CATEGORIA_PEDIDO_NOTA"].AsString();
    int tipo = especie == "NS" && categoria == "99" ? 4 : (especie == "NA" && categoria == "150" ? 5 : 3);
    auto porta = CriaQuery(Etiquetada(sql::PortaImpressora, etiqueta), {{"TIPO_FATURAMENTO", tipo}});
    if (porta.IsEmpty()) {
        Warn("Não há cadastro de porta para impressão para o tipo de faturamento.");
        Abort();
    }
    form.RDprint.PortaComunicacao = porta["PORTA_IMPRESSORA"].AsString();
}

// ---- The run

double ProximaNotaDaEmpresa(const Variant& empresa, const QString& etiqueta,
                            const std::optional<QString>& etiquetaTrava)
{
    // A company without a row has no number to give, and nothing may be printed under a made-up one.
    ExecSQL(Etiquetada(sql::TravaSequencia, etiquetaTrava.value_or(etiqueta)));
    Variant proxima = SelectValue(Etiquetada(sql::ProximaNota, etiqueta), {{"EMPRESA", empresa}});
    if (proxima.IsNull())
        Raise("Não há sequência de notas fiscais cadastrada para a empresa " + empresa.AsString() + "!");
    return proxima.AsFloat();
}

namespace {

bool ValidaSuframa(const Impressao& impressao)
{
    return impressao.N("VALIDA_SUFRAMA").AsInteger() != 0 && !impressao.N("SUFRAMA").IsNull() &&
           !impressao.N("DATA_VALIDADE_SUFRAMA").IsNull() &&
           impressao.N("DATA_EMISSAO").AsDateTime() <= impressao.N("DATA_VALIDADE_SUFRAMA").AsDateTime();
}

void AbreSelecao(TF_Nota_Faturada& form, const Edicao& edicao)
{
    TQuery& notas = form.Q_Imprime_Nota;
    notas.Close();
    if (edicao.selecao == Selecao::ClausulaIn) {
        notas.SetSQL(form.sql_impressao);
        notas.AddSQL(sql::SelecaoClausulaIn);
    } else {
        notas.SetSQL(edicao.sqlSelecao);
        notas.AddSQL(" AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (" + form.clausula_in + ")");
    }
    notas.AddSQL(sql::OrdemNota);
    notas.Open();
    notas.First();
}

/// Whether the list field holds only keys, so that it can stand in the statement.
bool ListaValida(const QString& lista)
{
    if (lista.trimmed().isEmpty())
        return false;
    for (const QString& chave : lista.split(',')) {
        bool ok = false;
        chave.trimmed().toLongLong(&ok);
        if (!ok)
            return false;
    }
    return true;
}

void PreparaImpressora(TRDprint& rd, const Geometria& g)
{
    if (g.previa || g.propoePrevia)
        rd.OpcoesPreview.Preview = true;
    if (g.doHost)
        return;
    rd.TamanhoQteLinhas = g.linhas;
    rd.TamanhoQteColunas = g.colunas;
    if (g.lpp)
        rd.TamanhoQteLPP = *g.lpp;
    rd.FonteTamanhoPadrao = g.fonte;
    if (g.gerenciador)
        rd.UsaGerenciadorImpr = *g.gerenciador;
}

bool PedeDialogo(const Edicao& edicao)
{
    return edicao.confirmacao == Confirmacao::DialogoImpressao || edicao.confirmacao == Confirmacao::DialogoESetup ||
           edicao.confirmacao == Confirmacao::DialogoESetupLivre;
}

/// Opens the job; a declined set-up that the edition requires ends the call.
void AbreTrabalho(TRDprint& rd, const Edicao& edicao)
{
    rd.Abrir();
    const Confirmacao c = edicao.confirmacao;
    if (c != Confirmacao::DialogoImpressao && c != Confirmacao::Nenhuma) {
        bool confirmou = rd.Setup();
        if (!confirmou && (c == Confirmacao::SetupObrigatorio || c == Confirmacao::DialogoESetup)) {
            rd.Abortar();
            Abort();
        }
    }
    // A preview must not be printed from its window where the preview skips the recording: only a recorded print
    // reaches the form. An edition that records every print, previewed or not (a return, Q_Atualiza_Nota, a
    // standalone invoice marked while it is composed, a recording of its own), leaves the preview's print button
    // active, so that what it recorded can be printed.
    const Geometria& g = edicao.geometria;
    const bool registraNaPrevia = g.previa || g.imprimeDaPrevia || edicao.registro == Registro::Devolucao ||
                                  edicao.registro == Registro::AtualizaNota || edicao.registro == Registro::Proprio ||
                                  (edicao.registro == Registro::Avulsa && !edicao.marcacao.foraDaPrevia);
    rd.OpcoesPreview.BotaoImprimir = rd.OpcoesPreview.Preview && !registraNaPrevia ? Inativo : Ativo;
}

double ProximaNota(const Impressao& impressao)
{
    return ProximaNotaDaEmpresa(impressao.N("CODIGO_EMPRESA").Value(), impressao.edicao.etiquetaNumero,
                                impressao.edicao.etiquetaTrava);
}

double PulaZero(double numero)
{
    QString texto = QString::number(static_cast<qint64>(numero));
    if (texto.size() > 6 && texto.right(6).toLongLong() == 0)
        return numero + 1;
    return numero;
}

void RenumeraTitulos(Impressao& impressao)
{
    TQuery& q = impressao.Form().Q_Atualiza_Titulo;
    q.Close();
    q.ExecSQL({{"NOTA", static_cast<qint64>(impressao.numero)},
               {"SEQUENCIAL_PEDIDO", impressao.N("SEQUENCIAL_PEDIDO").Value()},
               {"SEQUENCIAL_NOTA_SAIDA", impressao.N("SEQUENCIAL_NOTA_SAIDA").Value()}});
}

/// Whether the invoice's recording gives its titles the invoice's number.
bool RenumeraAoRegistrar(const Edicao& edicao)
{
    return edicao.registro == Registro::AtualizaNotaC || edicao.registro == Registro::AtualizaNota ||
           edicao.registro == Registro::Avulsa || edicao.registraRenumera;
}

/// Refuses, before anything of the invoice is printed or written, a number that its titles cannot take because a
/// title of the same customer, day and species already bears it: the invoice keeps the fiscal number, and the user
/// renumbers that title.
void VerificaNumeroDosTitulos(const Impressao& impressao)
{
    const auto outro = CriaQuery(Etiquetada(sql::TituloComNumeroDaNota, impressao.edicao.etiqueta),
                                 {{"NOTA", static_cast<qint64>(impressao.numero)},
                                  {"SEQUENCIAL_NOTA_SAIDA", impressao.N("SEQUENCIAL_NOTA_SAIDA").Value()},
                                  {"SEQUENCIAL_PEDIDO", impressao.N("SEQUENCIAL_PEDIDO").Value()}});
    if (outro.IsEmpty())
        return;
    Refuse(QString("A nota %1 não foi impressa: o título a receber %2 do cliente %3, emitido em %4, já tem o número "
                   "que um título desta nota tomaria. Altere o número daquele título e imprima a nota novamente.")
               .arg(static_cast<qint64>(impressao.numero))
               .arg(Trim(outro["NUMERO_TITULO"].AsString()), outro["CODIGO_CLIENTE"].AsString(),
                    FormatDateTime("dd/mm/yyyy", outro["DATA_EMISSAO"].AsDateTime())));
}

/// Whether the invoice takes the sequence's next number: the browser's numbering when the form is not controlled,
/// a standalone invoice's when the setting has the edition's value.
bool NumeraNaImpressao(const Impressao& impressao)
{
    if (impressao.origem.navegador)
        return impressao.origem.navegador->controla_formulario <= 0;
    if (impressao.edicao.numeraSempre)
        return true;
    const Variant controla = LeConfiguracao("CONTROLA_FORMULARIO");
    // A setting without a value has none of the values under which a layout numbers at the print: the stored number
    // is printed, for a standalone invoice as for a return.
    return !controla.IsNull() && controla.AsInteger() == impressao.edicao.numeraCom;
}

/// Whether this invoice's print is recorded; only then does it renumber titles or keep its number.
bool SeraRegistrada(const Impressao& impressao)
{
    switch (impressao.edicao.registro) {
    case Registro::AtualizaNotaC:
        return !impressao.previa && !impressao.impressa;
    case Registro::AtualizaNota:
    case Registro::Proprio:
        return !impressao.impressa || impressao.edicao.numeracao == Numeracao::Armazenada ||
               impressao.edicao.numeracao == Numeracao::Propria || impressao.edicao.reimpressaoRenumera;
    case Registro::Devolucao:
        return !impressao.impressa && (!impressao.edicao.marcacao.soNumerada || NumeraNaImpressao(impressao));
    case Registro::Avulsa:
        return !impressao.impressa && !(impressao.edicao.marcacao.foraDaPrevia && impressao.previa) &&
               (!impressao.edicao.marcacao.soNumerada || NumeraNaImpressao(impressao));
    case Registro::Nenhum:
        return false;
    }
    return false;
}

void Registra(Impressao& impressao)
{
    if (impressao.edicao.registro == Registro::Devolucao) {
        // The sequence only rises: a return's number below it was drawn long ago, and lowering it would draw again
        // numbers already printed.
        ExecSQL(Etiquetada(sql::MarcaDevolucao, impressao.edicao.etiqueta),
                {{"NOTA", static_cast<qint64>(impressao.numero)},
                 {"ID_DEVOLUCAO_CLIENTE", impressao.N("ID_DEVOLUCAO_CLIENTE").Value()},
                 {"EMPRESA", impressao.N("CODIGO_EMPRESA").Value()}});
        return;
    }
    // An edition's own recording reads what it needs; a return has no outgoing invoice to name.
    if (impressao.edicao.registro == Registro::Proprio) {
        impressao.edicao.registra(impressao);
        return;
    }
    NamedValues comuns{{"NOTA", static_cast<qint64>(impressao.numero)},
                       {"SEQUENCIAL_NOTA_SAIDA", impressao.N("SEQUENCIAL_NOTA_SAIDA").Value()},
                       {"EMPRESA", impressao.N("CODIGO_EMPRESA").Value()}};
    switch (impressao.edicao.registro) {
    case Registro::AtualizaNotaC: {
        TF_Nota_Faturada& form = impressao.Form();
        comuns.push_back({"SEQUENCIAL_PEDIDO", impressao.N("SEQUENCIAL_PEDIDO").Value()});
        comuns.push_back({"SERIE", impressao.N("SERIE_CATEGORIA").Value()});
        comuns.push_back({"ESPECIE", impressao.N("ESPECIE_CATEGORIA").Value()});
        form.Q_Atualiza_NotaC.Close();
        form.Q_Atualiza_NotaC.ExecSQL(comuns);
        break;
    }
    case Registro::AtualizaNota: {
        TF_Nota_Faturada& form = impressao.Form();
        comuns.push_back({"SEQUENCIAL_PEDIDO", impressao.N("SEQUENCIAL_PEDIDO").Value()});
        form.Q_Atualiza_Nota.Close();
        form.Q_Atualiza_Nota.ExecSQL(comuns);
        break;
    }
    case Registro::Avulsa: {
        const Marcacao& m = impressao.edicao.marcacao;
        comuns.push_back({"GRAVA_NUMERO", m.numero ? 1 : 0});
        comuns.push_back({"GRAVA_UF", m.uf ? 1 : 0});
        comuns.push_back({"GRAVA_SERIE", m.serieU ? 1 : 0});
        comuns.push_back({"GRAVA_SEQUENCIA", m.sequencia ? 1 : 0});
        comuns.push_back({"UF", impressao.N("UF_CLIENTE").AsString()});
        ExecSQL(Etiquetada(sql::MarcaAvulsa, m.etiquetada ? impressao.edicao.etiqueta : QString()), comuns);
        break;
    }
    case Registro::Proprio:
    case Registro::Devolucao:
    case Registro::Nenhum:
        break;
    }
}

/// Whether the recordings wait for the job to leave: the user sent it to print, and this machine has no printer for
/// it, so it is shown instead. Printed or saved as PDF from there it is recorded as on paper; only looked at and
/// closed, it records nothing. A preview that the user or the edition chose records as the edition says.
bool RegistroAguardaSaida(const Edicao& edicao, const TRDprint& rd)
{
    const bool registra = edicao.registro != Registro::Nenhum || edicao.marcacao.impressaDepois;
    return registra && !rd.OpcoesPreview.Preview && rd.SemImpressora();
}

/// Keeps an invoice's number and recording until they stand: in a transaction of its own, or, in a run whose
/// recordings wait for its one job, behind a savepoint of the run's transaction, so that an invoice that fails takes
/// back only its own.
class Gravacao {
public:
    Gravacao(bool ativa, bool naExecucao)
    {
        if (ativa && naExecucao) {
            ExecSQL(sql::PontoNota);
            ponto = true;
        } else if (ativa) {
            transacao.emplace();
        }
    }
    ~Gravacao() { Desfaz(); }
    Gravacao(const Gravacao&) = delete;
    Gravacao& operator=(const Gravacao&) = delete;

    /// The invoice's own transaction commits; the run's waits for its job.
    void Commit()
    {
        if (transacao)
            transacao->Commit();
        transacao.reset();
        ponto = false;
    }
    void Desfaz()
    {
        transacao.reset();
        if (std::exchange(ponto, false))
            Guarded([] { ExecSQL(sql::VoltaAoPontoNota); });
    }

private:
    std::optional<Transaction> transacao;
    bool ponto = false;
};

/// Records the invoice and commits. A recording that fails after the invoice was printed rolls its number back, to be
/// drawn again: the paper that bears it must be voided, and only the user can do that.
void RegistraImpressa(Impressao& impressao, Gravacao& transacao, bool impressaNoPapel)
{
    try {
        Registra(impressao);
        transacao.Commit();
    } catch (const EAbort&) {
        throw;
    } catch (...) {
        transacao.Desfaz(); // the lock goes before the user is asked to read anything
        if (impressaNoPapel)
            Warn(QString("A nota impressa com o número %1 não foi registrada e deve ser inutilizada; o número será "
                         "usado novamente.")
                     .arg(static_cast<qint64>(impressao.numero)));
        throw;
    }
}

/// The job's title, which names the file that its preview proposes to save: the component's own says nothing.
QString TituloDoTrabalho(const Origem& origem)
{
    if (origem.navegador)
        return "Nota fiscal";
    return dynamic_cast<TF_Devolucao_Nota_Saida*>(origem.dono) ? "Nota de devolução" : "Nota avulsa";
}

/// One invoice, from its number to its recording, in one transaction; `execucao` is the run's, open when the run's
/// recordings wait for its job.
void ImprimeNota(Origem& origem, const Edicao& edicao, TRDprint& rd, const std::optional<Transaction>& execucao)
{
    const bool naExecucao = execucao.has_value();
    // A job of its own shown for want of a printer: its recording waits, its number held, until the job leaves.
    const bool aguardaSaida = !naExecucao && edicao.trabalho == Trabalho::PorNota && RegistroAguardaSaida(edicao, rd);
    TF_Nota_Faturada* form = origem.navegador;
    Impressao impressao(origem, edicao, rd);
    impressao.aguardaSaida = naExecucao || aguardaSaida;
    impressao.previa = rd.OpcoesPreview.Preview;
    impressao.impressa = edicao.situacoesImpressas.contains(impressao.N(edicao.colunaSituacao).AsString());
    impressao.suframa = form && ValidaSuframa(impressao);
    if (edicao.antesDoNumero)
        edicao.antesDoNumero(impressao);
    bool registra = SeraRegistrada(impressao);

    // Rolled back by every way out but the recording's commit; opened before the lock, so that the lock holds until
    // the number is recorded.
    Gravacao transacao(registra || aguardaSaida, naExecucao);
    if (edicao.numeracao == Numeracao::Propria) {
        impressao.numero = edicao.numeroProprio(impressao);
    } else if (edicao.numeracao == Numeracao::Armazenada) {
        impressao.numero = impressao.N(edicao.colunaNumero).AsFloat();
        if (form)
            form->numero_nota_inicial = impressao.numero;
    } else if (impressao.impressa && !edicao.reimpressaoRenumera) {
        // A reprint keeps the number it was given: it takes none, and the run's next number stays.
        impressao.numero = impressao.N(edicao.colunaNumero).AsFloat();
    } else if (NumeraNaImpressao(impressao)) {
        // Without a recording to come, the lock need not outlast the reading.
        std::optional<Transaction> leitura;
        if (!registra && !impressao.aguardaSaida)
            leitura.emplace();
        impressao.numero = ProximaNota(impressao);
        if (edicao.numeracao == Numeracao::SequenciaPulaZero)
            impressao.numero = PulaZero(impressao.numero);
        if (form)
            form->numero_nota_inicial = impressao.numero;
    } else {
        impressao.numero = form ? form->numero_nota_inicial : impressao.N(edicao.colunaNumero).AsFloat();
    }
    if (registra && RenumeraAoRegistrar(edicao))
        VerificaNumeroDosTitulos(impressao);
    if (edicao.trabalho == Trabalho::PorNota)
        rd.TitulodoRelatorio = TituloDoTrabalho(origem) + " " + QString::number(static_cast<qint64>(impressao.numero));
    if (registra && edicao.registraAntes) {
        Registra(impressao);
        if (!aguardaSaida)
            transacao.Commit();
    }

    if (!edicao.sqlItens.isEmpty()) {
        origem.itens.Close();
        origem.itens.SetSQL(Etiquetada(edicao.sqlItens, edicao.etiqueta));
        origem.itens.Param(edicao.chaveItens.first) = impressao.N(edicao.chaveItens.second).Value();
        origem.itens.Open();
    }
    impressao.Imprime(edicao.cabecalho);
    if (registra && edicao.renumeraTitulos && edicao.registro == Registro::AtualizaNotaC)
        RenumeraTitulos(impressao);
    if (edicao.parcelas)
        edicao.parcelas(impressao);
    if (edicao.itens)
        edicao.itens(impressao);
    if (edicao.observacoes)
        edicao.observacoes(impressao);
    impressao.VerificaLimite();

    if (form) {
        form->Q_Parametros.Close();
        form->Q_Parametros.Param("CODIGO_EMPRESA") = EmpresaAtual();
        form->Q_Parametros.Open();
    }
    impressao.Imprime(edicao.totais);
    impressao.Imprime(edicao.transporte);
    if (edicao.rodape)
        edicao.rodape(impressao);

    // A job of its own goes to the printer before the recording: a cancel or a refusal there leaves it unrecorded.
    bool saiu = false;
    if (edicao.trabalho == Trabalho::PorNota) {
        rd.Fechar();
        saiu = rd.Saiu();
        if (aguardaSaida && !saiu)
            return; // only looked at: the number, the titles and the marks go back as they were
    }
    if (edicao.marcacao.impressaDepois && !impressao.impressa)
        impressao.Grava([&] {
            ExecSQL(Etiquetada(sql::MarcaImpressa, edicao.etiqueta),
                    {{"SEQUENCIAL_NOTA_SAIDA", impressao.N("SEQUENCIAL_NOTA_SAIDA").Value()}});
        });
    if (registra) {
        if (!edicao.registraAntes)
            RegistraImpressa(impressao, transacao, saiu);
        // A stored number is the invoice's own: the count that the user's first number starts goes on only where the
        // run gives the numbers.
        if (form && form->controla_formulario > 0 && edicao.numeracao != Numeracao::Armazenada)
            form->numero_nota_inicial = impressao.numero + 1;
    }
    transacao.Commit();
}

/// Every invoice of the source in the edition's jobs. An invoice that fails leaves the job, and the invoices before
/// it, recorded already, still reach the printer.
void Executa(Origem& origem, const Edicao& edicao, TRDprint& rd)
{
    TQuery& notas = origem.notas;
    rd.TitulodoRelatorio = TituloDoTrabalho(origem);
    // The run's one job shown for want of a printer: its invoices are recorded in one transaction, which commits only
    // when the job leaves the window that shows it.
    std::optional<Transaction> execucao;
    const auto fecha = [&] {
        rd.Fechar();
        if (execucao && rd.Saiu())
            execucao->Commit();
        execucao.reset();
    };
    try {
        if (edicao.trabalho == Trabalho::PorExecucao) {
            AbreTrabalho(rd, edicao);
            if (RegistroAguardaSaida(edicao, rd))
                execucao.emplace();
        }
        if (origem.abre)
            origem.abre();
        while (!notas.Eof()) {
            if (edicao.antesDaNota)
                edicao.antesDaNota(*origem.navegador);
            if (edicao.trabalho == Trabalho::PorNota)
                AbreTrabalho(rd, edicao);
            rd.Marcar();
            ImprimeNota(origem, edicao, rd, execucao);
            notas.Next();
            if (edicao.trabalho == Trabalho::PorExecucao && !notas.Eof())
                rd.Novapagina();
        }
        if (edicao.trabalho == Trabalho::PorExecucao)
            fecha();
    } catch (...) {
        if (rd.Aberto()) {
            rd.DescartarDesdeMarca();
            fecha();
        }
        execucao.reset();
        notas.Close();
        throw;
    }
    notas.Close();
}

} // namespace

void Imprime(TF_Nota_Faturada& form, const Edicao& edicao)
{
    if (edicao.despacho && edicao.despacho(form))
        Abort();

    // The list holds the marked invoices of the companies outside the lines of business whose invoices go under a
    // key: with none of those, this form has nothing to print, and the user must know why nothing came.
    if (edicao.selecao == Selecao::ListaCampo && !ListaValida(form.clausula_in)) {
        Inform("Atenção! Nenhuma das notas marcadas é impressa neste formulário: ele imprime as notas das empresas "
               "cujo ramo de atividade não é FRIG nem SOAP.");
        return;
    }
    if (PedeDialogo(edicao) && !form.PrintDialog1.Execute())
        return;

    TRDprint& rd = form.*edicao.impressora;
    PreparaImpressora(rd, edicao.geometria);
    AbreSelecao(form, edicao);
    Origem origem{form.Q_Imprime_Nota, form.Q_Item_Nota, &form};
    Executa(origem, edicao, rd);
}

TPrintDialog& DialogoDoDono(TComponent& dono)
{
    if (auto* devolucoes = dynamic_cast<TF_Devolucao_Nota_Saida*>(&dono))
        return devolucoes->PrintDialog1;
    return TelaNotaAvulsa(dono, "o diálogo de impressão")->PrintDialog1;
}

TF_Nota_Avulsa* TelaNotaAvulsa(TComponent& dono, const QString& paraQue)
{
    auto* tela = dynamic_cast<TF_Nota_Avulsa*>(&dono);
    if (!tela && !paraQue.isEmpty())
        Raise("Esta impressão lê " + paraQue +
              " da tela de notas avulsas, mas foi chamada por outra tela. Chame-a da tela de notas avulsas.");
    return tela;
}

namespace {

/// The layout that prints the selection because of its highest company; none when it has no layout of its own.
LayoutAvulsa LayoutDaEmpresa(TComponent& dono, const Edicao& edicao)
{
    if (edicao.despachoEmpresa.empty())
        return nullptr;
    Variant empresa = edicao.empresaDespacho ? edicao.empresaDespacho(dono) : SelectValue(sql::MaiorEmpresaAvulsa);
    if (empresa.IsNull())
        return nullptr;
    for (const auto& [codigo, layout] : edicao.despachoEmpresa)
        if (codigo == empresa.AsInteger())
            return layout;
    return nullptr;
}

} // namespace

void Imprime(TComponent& dono, TRDprint& rd, const Edicao& edicao)
{
    if (LayoutAvulsa layout = LayoutDaEmpresa(dono, edicao)) {
        layout(dono, rd);
        Abort();
    }
    TQuery notas(&dono);
    const auto abre = [&] {
        notas.SetSQL(Etiquetada(edicao.sqlNotas, edicao.etiqueta));
        if (edicao.parametrosNotas)
            for (const auto& [nome, valor] : edicao.parametrosNotas(dono))
                notas.Param(nome) = valor;
        notas.Open();
        notas.First();
    };
    if (edicao.leitura == Leitura::AntesDoDialogo)
        abre();
    if (PedeDialogo(edicao) && !DialogoDoDono(dono).Execute())
        return;

    TQuery itens(&dono);
    PreparaImpressora(rd, edicao.geometria);
    Origem origem{notas, itens, nullptr, &dono};
    if (edicao.leitura == Leitura::ComTrabalhoAberto)
        origem.abre = abre;
    else if (edicao.leitura == Leitura::AntesDoTrabalho)
        abre();
    Executa(origem, edicao, rd);
}

} // namespace nota_saida
