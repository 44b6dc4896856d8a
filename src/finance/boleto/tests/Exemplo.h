/*
 * Builds filled-in titles for tests to print and alter. Exemplo takes the bank code and gives the
 * fields it sets fixed values, so a test can compare printed text, numbers and dates with
 * literals. ExemploBradesco starts from that title for bank 237 and puts in shorter numbers and a
 * round amount. Both return by value, so a test can change its title without touching another's.
 */
#pragma once

#include "finance/boleto/Titulo.h"

/// Every field of the account differs from the others, so that a rule which takes the wrong one shows.
inline TBolTitulo Exemplo(const QString& banco)
{
    TBolTitulo titulo;
    // A reference, so the account values set through it land in the title that is returned; a copy
    // would leave them behind.
    TBolContaBancaria& conta = titulo.Cedente.ContaBancaria;
    conta.Banco.Codigo = banco;
    conta.CodigoAgencia = "1234";
    conta.DigitoAgencia = "5";
    conta.PostoAgencia = "7";
    conta.NumeroConta = "56789";
    conta.DigitoConta = "3";
    conta.CodigoAgenciaCorrespondente = "41";
    conta.TipoConta = "2";
    conta.UsoBanco = " 8650";
    conta.TipoContrato = "6";
    conta.NumeroContrato = "13579";
    conta.DigitoContrato = "4";

    titulo.Cedente.Nome = "Frigorífico Boa Carne Ltda";
    titulo.Cedente.TipoInscricao = tiPessoaJuridica;
    titulo.Cedente.NumeroCPFCGC = "11222333000181";
    titulo.Cedente.CodigoCedente = "43210";
    titulo.Cedente.DigitoCodigoCedente = "8";
    titulo.Cedente.CodigoConvenio = "7654321";
    titulo.Cedente.CodigoEmpresaBanco = "998877";

    titulo.Sacado.Nome = "Açougue São João";
    titulo.Sacado.NumeroCPFCGC = "52998224725";
    titulo.Sacado.Endereco.Rua = "Rua das Flores";
    titulo.Sacado.Endereco.Numero = "120";
    titulo.Sacado.Endereco.Bairro = "Centro";
    titulo.Sacado.Endereco.Cidade = "Maringá";
    titulo.Sacado.Endereco.Estado = "PR";
    titulo.Sacado.Endereco.CEP = "87013010";

    titulo.NossoNumero = "2468013";
    titulo.SeuNumero = "901";
    titulo.NumeroDocumento = "4512-1";
    titulo.Carteira = "19";
    titulo.Parcela = "01";
    titulo.DataJuliana = "605";
    titulo.DataDocumento = EncodeDate(2025, 2, 1);
    titulo.DataVencimento = EncodeDate(2025, 3, 1);
    titulo.ValorDocumento = 1234.5;
    return titulo;
}

inline TBolTitulo ExemploBradesco()
{
    TBolTitulo titulo = Exemplo("237");
    // One digit, so that the filling up to two shows: the bar code carries 09.
    titulo.Carteira = "9";
    titulo.NossoNumero = "123";
    titulo.Cedente.ContaBancaria.NumeroConta = "12345";
    titulo.ValorDocumento = 150;
    return titulo;
}
