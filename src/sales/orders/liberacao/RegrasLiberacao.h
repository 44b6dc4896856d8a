// The rules that every price release passes, whichever screen stores it: the user's release bands, the table's
// previous price and the payment conditions that a table allows a customer.
#pragma once

#include "frame/U_TALVO.h"

/// One price release that order entry asks for. The customer and the agent are given by their entities' codes.
struct TLiberacaoTelaPedido {
    Variant CODIGO_CLIENTE, CODIGO_EMPRESA, CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO;
    QString NUMERO_TABELA;
    Variant CODIGO_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO;
    TDateTime DATA;
    Variant COMISSAO, ALTERA_COMISSAO, PRECO_CUSTO_ANTERIOR, PRECO_CUSTO_LIBERADO, ALTERA_PRECO_CUSTO;
    Variant VENDA_LIBERADA, LIBERADO_PRECO_FORA_ALCADA, PESO_MINIMO_LIBERACAO, SEQUENCIAL_CONDICAO_PAGAMENTO;
    QString CODIGO_CONDICAO_PAGAMENTO;
    Variant SEQUENCIAL_ITEM_PEDIDO;
};

/// What the user's bands say of lowering a price.
struct TFaixaLiberacao {
    bool aceita = true;
    /// Accepted only because the user may release outside the bands.
    bool foraAlcada = false;
    /// Why it is refused.
    QString recusa;
};

/// The bands one by one, each its own range; or `agrupadas`, one range for each kind of band, of which the last
/// decides. Only for a released price under the previous one.
TFaixaLiberacao AvaliaFaixaLiberacao(double anterior, double liberado, bool agrupadas = false);
/// Whether the user may release a price that no band of theirs covers.
bool PermiteForaDaFaixa();

/// A price table's price for a product and condition, with the band of the quantity when the table varies with it.
struct TPrecoTabela {
    Variant PRECO, PRECO_CUSTO, VENDA_LIBERADA;
};
std::optional<TPrecoTabela> PrecoAnteriorTabela(const Variant& tabela, const Variant& produto, const Variant& condicao,
                                                double unidade);

/// A statement whose section EMPRESA restricts it to the company, on when price tables belong to one company; the
/// company is then among its values.
struct TConsultaEmpresa {
    QString sql;
    NamedValues valores;
};
TConsultaEmpresa NaEmpresa(const QString& sql, NamedValues valores, const Variant& empresa, bool descentralizada);

/// Whether the condition is the customer's, and registered for the table as its kind of price requires.
bool CondicaoPermitidaNaTabela(const Variant& cliente, const Variant& tabela, const Variant& condicao);

/// A released price is a price: above zero. The refusal names the product.
QString PrecoLiberadoNaoPositivo(const QString& produto);

inline constexpr char CondicaoNaoCadastrada[] =
    "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !";
inline constexpr char ClienteInativo[] =
    "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";
inline constexpr char AgenteInativo[] =
    "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";
