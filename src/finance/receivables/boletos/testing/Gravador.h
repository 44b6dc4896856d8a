// A stand-in for the outside boleto component, for the tests of every screen that prints through it.
#pragma once

#include "finance/receivables/boletos/ComponenteBoletoExterno.h"
#include "platform/core/Event.h"

#include <QStringList>

/// Stands in for the outside component: each one it creates records what it was given when it was told to print.
struct Gravador {
    struct Componente : ComponenteBoletoExterno {
        Gravador* gravador = nullptr;
        QString MascaraNossoNumero() const override { return gravador->mascara; }
        void ImprimeBoletosSemPreview() override { gravador->impressos.push_back(*this); }
    };
    QString mascara = "99999999999";
    std::vector<TContaCorrenteExterna> impressos;
    Temporarily<std::function<std::unique_ptr<ComponenteBoletoExterno>()>> instalado{
        CriaComponenteBoletoExterno, [this] {
            auto componente = std::make_unique<Componente>();
            componente->gravador = this;
            return componente;
        }};

    QStringList NossosNumeros() const
    {
        QStringList numeros;
        for (const TContaCorrenteExterna& impresso : impressos)
            for (const TDocumentoCobrancaExterno& documento : impresso.DocumentosCobranca)
                numeros << documento.NossoNumero;
        return numeros;
    }
};
