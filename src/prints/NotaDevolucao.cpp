/*
 * Turns an edition's layout into one for customer returns and supplies the blocks that such
 * layouts are made of. Devolucoes fills in the statements and parameters that the edition left
 * empty, then sets the reading, numbering and marking rules over whatever it had. The block
 * functions only describe where values go; nothing prints until the closure from Corpo, or an
 * edition's own code, runs with an Impressao. ImprimeItens moves that Impressao's running line on
 * and ImprimeObservacoes continues from there, so it must come second.
 */
#include "prints/NotaDevolucao.h"

#include "prints/NotaDevolucao.sql.h"

#include "frame/Consultas.h"

namespace nota_saida::devolucao {

using sql = NotaDevolucao_sql;

namespace {

/// The rural property that the owner chose, looked up once for the run, as the values of the return statement.
NamedValues Propriedade(TComponent& dono, const QString& etiqueta)
{
    auto* tela = dynamic_cast<TF_Devolucao_Nota_Saida*>(&dono);
    // An owner that is not the returns screen makes the cast give null; it then counts as no
    // property chosen, like a null PropriedadeRural.
    const Variant id = tela ? tela->PropriedadeRural : Variant();
    // Every key is present from the start, so the statement gets the same set of parameters
    // whether or not a property is found.
    NamedValues valores{{"COM_PROPRIEDADE", 0},        {"ENDERECO_PROPRIEDADE", ""}, {"BAIRRO_PROPRIEDADE", ""},
                        {"INSCRICAO_PROPRIEDADE", ""}, {"CIDADE_PROPRIEDADE", ""},   {"CEP_PROPRIEDADE", ""},
                        {"UF_PROPRIEDADE", ""}};
    if (id.IsNull())
        return valores;
    auto propriedade = CriaQuery(Etiquetada(sql::Propriedade, etiqueta), {{"PROPRIEDADE", id.AsFloat()}});
    if (propriedade.IsEmpty())
        return valores;
    valores = {{"COM_PROPRIEDADE", 1},
               {"ENDERECO_PROPRIEDADE", propriedade["ENDERECO"].AsString()},
               {"BAIRRO_PROPRIEDADE", propriedade["BAIRRO"].AsString()},
               {"INSCRICAO_PROPRIEDADE", propriedade["INSCRICAO_PRODUTOR"].AsString()},
               {"CIDADE_PROPRIEDADE", propriedade["CIDADE"].AsString()},
               {"CEP_PROPRIEDADE", propriedade["CEP"].AsString()},
               {"UF_PROPRIEDADE", propriedade["UF"].AsString()}};
    return valores;
}

void Poe(Bloco& bloco, Lugar lugar, Valor valor, TFonte fonte = {})
{
    if (lugar.linha > 0)
        bloco.push_back({lugar.linha, lugar.coluna, std::move(valor), fonte});
}

} // namespace

QString ItensDevolucao(const QString& ordem)
{
    // UNION ALL keeps equal rows, so two identical discounts both print. The ORDER BY stands after
    // the second part and sorts the whole union, which is why the default names columns by
    // position.
    return QString(sql::ProdutosDevolvidos) + "\nUNION ALL\n" + sql::DescontosDevolvidos + "\n ORDER BY " + ordem;
}

QString ProdutosDevolvidos(const QString& ordem)
{
    return QString(sql::ProdutosDevolvidos) + "\n ORDER BY " + ordem;
}

Edicao Devolucoes(Edicao edicao, Situacao situacao)
{
    if (edicao.sqlNotas.isEmpty())
        edicao.sqlNotas = sql::Devolucoes;
    if (edicao.sqlItens.isEmpty())
        edicao.sqlItens = ItensDevolucao();
    if (!edicao.parametrosNotas) {
        // The label is copied out because the closure outlives this function's edicao; a reference
        // to it would dangle after the return.
        const QString etiqueta = edicao.etiqueta;
        edicao.parametrosNotas = [etiqueta](TComponent& dono) { return Propriedade(dono, etiqueta); };
    }
    // The property and the returns are read once the job is open and its set-up answered.
    edicao.leitura = Leitura::ComTrabalhoAberto;
    edicao.chaveItens = {"ID_DEVOLUCAO_CLIENTE", "ID_DEVOLUCAO_CLIENTE"};
    edicao.colunaNumero = "NOTA_ENTRADA";
    edicao.colunaSituacao = situacao == Situacao::DaDevolucao ? "SITUACAO_DEVOLUCAO" : "SITUACAO_MARCACAO";
    // A cancelled return is treated as a printed one: it keeps its entry note's number and takes none from the
    // sequence. A number drawn for a return that is then not recorded would be drawn again for the next return, and
    // two forms would bear it.
    edicao.situacoesImpressas = {"I", "C"};
    edicao.registro = Registro::Devolucao;
    edicao.renumeraTitulos = false;
    // The returns print on the host's component, through the print manager or to the port as the host set it up.
    edicao.geometria.gerenciador = std::nullopt;
    return edicao;
}

Valor DocumentoDevolucao()
{
    return DocumentoEmGrupos(false);
}

Bloco BlocoCabecalho(const Cabecalho& p)
{
    Bloco b;
    Poe(b, p.marca, Texto("XX"));
    Poe(b, p.numero, NumeroNota(), expandido);
    Poe(b, p.natureza, Nota("DESCRICAO_NATUREZA_OPERACAO", Primeiros(40)), p.fonteNatureza);
    Poe(b, p.codigoNatureza, Nota("CODIGO_NATUREZA_OPERACAO"));
    Poe(b, p.cliente, Nota("RAZAO_SOCIAL_CLIENTE"));
    Poe(b, p.documento, DocumentoDevolucao());
    Poe(b, p.emissao, Nota("DATA_EMISSAO"));
    Poe(b, p.endereco, Nota("ENDERECO_CLIENTE"));
    Poe(b, p.bairro, Nota("BAIRRO_CLIENTE"));
    Poe(b, p.cep, Nota("CEP_CLIENTE"));
    Poe(b, p.entrada, Nota("DATA_ENTRADA"));
    Poe(b, p.cidade, Nota("CIDADE_CLIENTE"));
    Poe(b, p.fone, Nota("FONE_CLIENTE"));
    Poe(b, p.uf, Nota("UF_CLIENTE"));
    Poe(b, p.inscricao, Nota("INSCRICAO_ESTADUAL_CLIENTE"));
    Poe(b, p.hora, Nota("HORA_ENTRADA"));
    return b;
}

Bloco BlocoTotais(const Rodape& p)
{
    Bloco b;
    Poe(b, p.base, Nota("BASE_ICMS", Mascara(Moeda)));
    Poe(b, p.icms, Nota("IMPOSTO_ICMS", Mascara(Moeda)));
    // substituicao is tested while the block is built, so the choice holds for the whole form and
    // not for each note.
    Poe(b, p.baseSubstituicao, p.substituicao ? Nota("BASE_ICMS_SUBSTITUICAO", Mascara(Moeda)) : Texto("0,00"));
    Poe(b, p.icmsSubstituicao, p.substituicao ? Nota("IMPOSTO_ICMS_SUBSTITUICAO", Mascara(Moeda)) : Texto("0,00"));
    Poe(b, p.produtos, Nota("TOTAL_PRODUTOS", Mascara(Moeda)));
    Poe(b, p.frete, Nota("FRETE", Mascara(Moeda)));
    Poe(b, p.seguro, Texto("0,00"));
    Poe(b, p.despesas, Nota("DESPESAS_ACESSORIAS", Mascara(Moeda)));
    Poe(b, p.ipi, Nota("VALOR_TOTAL_IPI", Mascara(Moeda)));
    Poe(b, p.total, Nota("VALOR_TOTAL", Mascara(Moeda)));
    return b;
}

Bloco BlocoTransporte(const Rodape& p)
{
    // Nine characters hold weights up to 9,999.999: four digits, three decimals and two
    // separators. A shorter one is moved to the right so that the decimals line up.
    const Formato peso = [](const TField& f) { return AlinhaDireita(NumeroImpresso("#,##0.000", f.AsFloat()), 9); };
    Bloco b;
    Poe(b, p.transportadora, Nota("RAZAO_SOCIAL_TRANSPORTADORA"));
    Poe(b, p.tipoFrete, Nota("TIPO_FRETE"));
    Poe(b, p.placa, Nota("PLACA_VEICULO"), comp12);
    Poe(b, p.documento, Nota("CGC_TRANSPORTADORA"));
    Poe(b, p.endereco, Nota("ENDERECO_TRANSPORTADORA"));
    Poe(b, p.cidade, Nota("CIDADE_TRANSPORTADORA"));
    Poe(b, p.uf, Nota("UF_TRANSPORTADORA"));
    Poe(b, p.inscricao, Nota("INSCRICAO_ESTADUAL_TRANSP"));
    Poe(b, p.volumes, Nota("QUANTIDADE_VOLUMES"));
    Poe(b, p.especie, Nota("ESPECIE_VOLUMES"));
    Poe(b, p.bruto, Nota("PESO_BRUTO", peso));
    Poe(b, p.liquido, Nota("PESO_LIQUIDO", peso));
    return b;
}

void ImprimeItens(Impressao& i, const Bloco& produto, const Bloco& desconto, int colunaObservacao)
{
    TQuery& itens = i.origem.itens;
    i.linhas = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++i.linha;
        i.ContaLinha();
        if (!i.I("CODIGO_PRODUTO").IsNull()) {
            i.Imprime(produto);
        } else if (i.I("OBSERVACAO").IsNull()) {
            i.Imprime(desconto);
        } else {
            const QStringList pedacos = PedacosPorLinha(i.I("OBSERVACAO").AsString());
            for (qsizetype p = 0; p < pedacos.size(); ++p) {
                i.Imp(i.linha, colunaObservacao, pedacos[p]);
                if (p + 1 < pedacos.size())
                    ++i.linha;
            }
        }
    }
}

namespace {

Bloco Produto(const Itens& f)
{
    const std::pair<int, Valor> campos[] = {
        {f.codigo, Item("CODIGO_PRODUTO", MascaraDireita(f.mascaraCodigo, static_cast<int>(f.mascaraCodigo.size())))},
        {f.descricao, Item("DESCRICAO_PRODUTO", Primeiros(40))},
        {f.quantidade, Item("QUANTIDADE", MascaraDireita("00#.###", 7))},
        {f.classificacao, Item("CLASSIFICACAO_FISCAL", Primeiros(5))},
        {f.situacao, Item("CODIGO_SITUACAO_TRIBUTARIA")},
        {f.unidade, Item("CODIGO_UNIDADE_MEDIDA", Primeiros(3))},
        {f.peso, Item("PESO", MascaraDireita("#,###,###.000", 7))},
        {f.unitario, Item("VALOR_UNITARIO", MascaraDireita(Moeda, 10))},
        {f.total, Item("VALOR_TOTAL_PRODUTO", MascaraDireita(Moeda, 10))},
        {f.aliquota, Item("ALIQUOTA_ICMS", Mascara("#0.0"))},
    };
    Bloco b;
    // Here the column tells whether the form has the field: the line is 0 in each entry, meaning
    // the running line, so Poe's test of the line could not be used.
    for (const auto& [coluna, valor] : campos)
        if (coluna > 0)
            b.push_back({0, coluna, valor});
    return b;
}

Bloco Desconto(const Itens& f)
{
    return {
        {0, f.descricaoDesconto, Item("DESCRICAO_PRODUTO", Primeiros(40))},
        {0, f.desconto,
         Se([](const Impressao& i) { return i.I("VALOR_DESCONTO").AsFloat() > 0; },
            Item("VALOR_DESCONTO", MascaraDireita("#,0.00;0", 10)))},
    };
}

} // namespace

std::function<void(Impressao&)> Corpo(const Itens& f)
{
    // f is copied and the two blocks are built once, so the closure can outlive the caller's
    // Itens. inicio is the line above the first row because ImprimeItens advances before it
    // prints.
    return [f, produto = Produto(f), desconto = Desconto(f)](Impressao& i) {
        i.linha = f.inicio;
        ImprimeItens(i, produto, desconto, f.colunaTextoLinhas);
        ImprimeObservacoes(i, f.colunaObservacoes, f.larguraObservacoes);
    };
}

void ImprimeObservacoes(Impressao& i, int coluna, int largura)
{
    ++i.linha;
    QString texto = TextoEmUmaLinha(i.N("OBSERVACOES").AsString()).trimmed();
    while (!texto.isEmpty()) {
        ++i.linha;
        i.ContaLinha();
        // largura must be above 0, or texto would not get shorter and the loop would not end. With
        // 70, a text of 150 characters gives pieces of 70, 70 and 10.
        i.Imp(i.linha, coluna, texto.left(largura));
        texto = texto.mid(largura);
    }
}

int ImprimeReferenciadas(Impressao& i, int primeira, int ultima, int coluna)
{
    auto notas = CriaQuery(Etiquetada(sql::Referenciadas, i.edicao.etiqueta),
                           {{"ID_DEVOLUCAO_CLIENTE", i.N("ID_DEVOLUCAO_CLIENTE").AsFloat()}});
    if (notas.IsEmpty())
        return 0;
    i.Imp(primeira, coluna, "ENTRADA DEVOLUCAO REFERENTE A:");
    int linha = primeira + 1;
    // The loop stops at the last line allowed or the last invoice, whichever comes first; invoices
    // beyond ultima are not printed. From 59 to 62 there is room for the heading and three
    // invoices, and the result is then 4; a single invoice gives 2.
    for (; linha <= ultima && !notas.Eof(); ++linha, notas.Next())
        i.Imp(linha, coluna,
              "NOTA FISCAL Nro. " + notas["NOTA_SAIDA"].AsString() +
                  " EMITIDA EM: " + notas["DATA_EMISSAO"].AsString());
    return linha - primeira;
}

int EmpresaDaDevolucaoAtual(TComponent& dono)
{
    auto* tela = dynamic_cast<TF_Devolucao_Nota_Saida*>(&dono);
    const Variant atual = tela ? tela->DevolucaoAtual() : Variant();
    if (atual.IsNull())
        return 0;
    return SelectValue(sql::EmpresaDaDevolucao, {{"DEVOLUCAO", atual.AsFloat()}}).AsInteger();
}

int EmpresaOuAviso(TComponent& dono)
{
    try {
        return EmpresaDaDevolucaoAtual(dono);
    } catch (const EAbort&) {
        // Handlers are tried in order, so the abort has to be caught before the general one; it
        // goes on to the caller with no warning.
        throw;
    } catch (const std::exception&) {
        // The user is told that the note's company was not found, and these layouts go on printing their own.
        Warn("Nota Fiscal não encontrada para impressão.", ".:: Advertência ::.");
        return 0;
    }
}

} // namespace nota_saida::devolucao
