/*
 * Merges one account, person, cedente or title into another, so that the fields an Assign leaves
 * out keep the target's value, where a plain `=` copies everything. Each Assign hands its nested
 * parts to their own Assign. The questions on bank digits and names go to the rules of the bank.
 */
#include "finance/boleto/Titulo.h"

#include "finance/boleto/Campos.h"
#include "finance/boleto/bancos/Bancos.h"
#include "platform/core/Format.h"

TCodigoBanco& TCodigoBanco::operator=(const QString& codigo)
{
    const QString digitos = ComZeros(codigo, 3);
    // The qualified call is needed: a plain assignment of a QString would enter this operator
    // again without end.
    QString::operator=(digitos == "000" ? QString() : digitos);
    return *this;
}

QString TBolBanco::Digito() const
{
    return Codigo.isEmpty() ? QString() : CalcularModulo11(Codigo);
}

QString TBolBanco::Nome() const
{
    return RegrasDoBanco(Codigo, "O banco %1 não está disponível").Nome;
}

void TBolContaBancaria::Assign(const TBolContaBancaria& AContaBancaria)
{
    using C = TBolContaBancaria;
    Banco = AContaBancaria.Banco;
    // A text missing from this list stays as the target had it, so a new field is copied only once
    // it is added here.
    for (auto campo :
         {&C::CodigoAgencia, &C::DigitoAgencia, &C::PostoAgencia, &C::NumeroConta, &C::DigitoConta, &C::NomeCliente,
          &C::TipoConta, &C::UsoBanco, &C::TipoContrato, &C::NumeroContrato, &C::DigitoContrato})
        this->*campo = AContaBancaria.*campo;
}

void TBolPessoa::Assign(const TBolPessoa& APessoa)
{
    TBolPessoa copia = APessoa;
    // The target's own account goes back into the copy first, so that the next step merges into
    // it.
    copia.ContaBancaria = ContaBancaria;
    copia.ContaBancaria.Assign(APessoa.ContaBancaria);
    *this = copia;
}

void TBolCedente::Assign(const TBolCedente& ACedente)
{
    TBolPessoa::Assign(ACedente);
    CodigoConvenio = ACedente.CodigoConvenio;
    CodigoCedente = ACedente.CodigoCedente;
    DigitoCodigoCedente = ACedente.DigitoCodigoCedente;
    LinhaDigitavelRecibPagador = ACedente.LinhaDigitavelRecibPagador;
    Cedente7posicoes = ACedente.Cedente7posicoes;
}

void TBolTitulo::Assign(const TBolTitulo& ATitulo)
{
    Cedente.Assign(ATitulo.Cedente);
    Sacado.Assign(ATitulo.Sacado);
    SacadoAvalista.Assign(ATitulo.SacadoAvalista);

    // The parties are merged by now. Put back into the full copy, they survive the assignment that
    // ends the method.
    TBolTitulo copia = ATitulo;
    copia.Cedente = Cedente;
    copia.Sacado = Sacado;
    copia.SacadoAvalista = SacadoAvalista;
    copia.DataJuliana = DataJuliana;
    copia.ChaveASBACE = ChaveASBACE;
    *this = copia;
}

QString TBolTitulo::CalcularDigitoNossoNumero() const
{
    return RegrasDoTitulo(*this).CalcularDigitoNossoNumero(*this);
}

QString TBolTitulo::ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3)
{
    return FloatToStr(StrToFloat(Valor1) + StrToFloat(Valor2) + StrToFloat(Valor3));
}
