// What differs from bank to bank: check digit, free field, printed fields and collection files.
#pragma once

#include "finance/boleto/bancos/Regra.h"

struct ArquivosDoBanco;

struct Banco {
    QString Codigo;
    QString Nome;
    Regra CalcularDigitoNossoNumero;
    /// The last 25 digits of the bar code.
    Regra GetCampoLivreCodigoBarra;

    // As printed.
    Regra AgenciaCodigoCedente;
    Regra NossoNumero;
    Regra Carteira;
    Regra EspecieDocumento = "DM";
    Regra UsoBanco = UsoBancoAparado;

    /// Null refuses remittances and returns with an error.
    const ArquivosDoBanco* Arquivos = nullptr;

    static QString UsoBancoAparado(const TBolTitulo& titulo);
};

/// For an unknown bank these raise: `erro` with the code in place of "%1", or that its boletos are not available.
const Banco& RegrasDoBanco(const QString& codigo, const char* erro);
const Banco& RegrasDoTitulo(const TBolTitulo& titulo);
