// The messages of the meat traceability service: a load list's orders, each with its shipped boxes and the slaughter
// inputs their meat came from. Members are in the order of the XML's elements.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace safetrace {

struct loteDesossa {
    QString inter;
};

struct caixa {
    int codigoArquivo = 2;
    QString numeroPedido;
    qint64 codigoProduto = 0;
    QString nomeProduto, pesoLiquidoProduto, idCaixa, dataDesossa;
    std::optional<safetrace::loteDesossa> loteDesossa;
    QString sifFrigorifico, numeroNota, palete;
    qint64 cnpjDestino = 0;
};

struct entrada {
    int codigoArquivo = 1;
    QString numeroPedido, dataAbate, loteAbate, sequencialAbateLote, sexo, idBanda;
    int qtdeDentes = 0;
    QString acabamento, pesoCarcacaQuente, dataDesossa, loteDesossa, nomeQuarto, sifFrigorifico, razaosocialFrigorifico;
    qint64 cnpjFrigorifico = 0;
    QString ufFrigorifico, municipioFrigorifico, nomePropriedade, razaoSocialPropriedade;
    qint64 cnpjPropriedade = 0;
    QString ufPropriedade, nirfPropriedade, municipioPropriedade, latitudePropriedade, longitudePropriedade, CAR,
        codPropriedade, nfPropriedade, GTA, sifDesossa;
};

struct pedido {
    QString tipoProteina, numeroPedido, emailRetorno, sifFrigorifico, siglaWebService;
    std::vector<entrada> entradas;
    std::vector<caixa> caixas;
};

struct romaneio {
    std::vector<pedido> pedidos;
};

/// The XML declaration followed by the "pedidos" element of a load list, or by the "pedido" element of one order.
QString SerializaSafeTrace(const romaneio& mensagem);
QString SerializaSafeTrace(const pedido& mensagem);

/// A weight as the service reads it: three decimals, "." before them and "," between thousands.
QString PesoSafeTrace(double peso);

} // namespace safetrace
