#include "finance/boleto/bancos/Regra.h"

#include "finance/boleto/Campos.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace {

Regra DaConta(QString TBolContaBancaria::*campo)
{
    return [=](const TBolTitulo& titulo) { return titulo.Conta().*campo; };
}

Regra DoCedente(QString TBolCedente::*campo)
{
    return [=](const TBolTitulo& titulo) { return titulo.Cedente.*campo; };
}

Regra Campo(const QString& nome)
{
    static const std::map<QString, Regra> campos{
        {"N", &TBolTitulo::NossoNumero},
        {"DV", &TBolTitulo::CalcularDigitoNossoNumero},
        {"Carteira", &TBolTitulo::Carteira},
        {"Parcela", &TBolTitulo::Parcela},
        {"DataJuliana", &TBolTitulo::DataJuliana},
        {"Vencimento", [](const TBolTitulo& titulo) { return FormatDateTime("YYMMDD", titulo.DataVencimento); }},
        {"AnoCorrente", [](const TBolTitulo&) { return FormatDateTime("yy", Today()); }},
        {"Agencia", DaConta(&TBolContaBancaria::CodigoAgencia)},
        {"DigitoAgencia", DaConta(&TBolContaBancaria::DigitoAgencia)},
        {"Posto", DaConta(&TBolContaBancaria::PostoAgencia)},
        {"Conta", DaConta(&TBolContaBancaria::NumeroConta)},
        {"DigitoConta", DaConta(&TBolContaBancaria::DigitoConta)},
        {"TipoConta", DaConta(&TBolContaBancaria::TipoConta)},
        {"Correspondente", DaConta(&TBolContaBancaria::BancoCorrespondente)},
        {"AgenciaCorrespondente", DaConta(&TBolContaBancaria::CodigoAgenciaCorrespondente)},
        {"UsoBanco", DaConta(&TBolContaBancaria::UsoBanco)},
        {"TipoContrato", DaConta(&TBolContaBancaria::TipoContrato)},
        {"Contrato", DaConta(&TBolContaBancaria::NumeroContrato)},
        {"DigitoContrato", DaConta(&TBolContaBancaria::DigitoContrato)},
        {"Cedente", DoCedente(&TBolCedente::CodigoCedente)},
        {"DigitoCedente", DoCedente(&TBolCedente::DigitoCodigoCedente)},
        {"Convenio", DoCedente(&TBolCedente::CodigoConvenio)},
        {"EmpresaBanco", DoCedente(&TBolCedente::CodigoEmpresaBanco)},
    };
    const auto campo = campos.find(nome);
    if (campo == campos.end())
        Raise(QString("Regra de banco mal definida: campo \"%1\".").arg(nome));
    return campo->second;
}

Regra CampoComTamanho(const QString& marcador)
{
    const Regra campo = Campo(marcador.section(':', 0, 0));
    const QString formato = marcador.section(':', 1);
    if (formato.isEmpty())
        return campo;
    return Aplica(
        [modo = formato[0], tamanho = StrToInt(OnlyDigits(formato))](const QString& texto) {
            if (modo == '<' || modo == '>')
                return FormatarCampo(texto, tamanho, modo == '<', ' ');
            return ComZeros(texto, modo == '+' ? std::max<qint64>(tamanho, texto.size()) : tamanho);
        },
        campo);
}

Regra Literal(const QString& texto)
{
    return [=](const TBolTitulo&) { return texto; };
}

Regra Interpreta(const QString& modelo)
{
    const qsizetype abre = modelo.indexOf('{');
    const qsizetype fecha = modelo.indexOf('}');
    if (abre < 0 || fecha < abre)
        return Literal(modelo);
    return Literal(modelo.left(abre)) + CampoComTamanho(modelo.mid(abre + 1, fecha - abre - 1)) +
           Interpreta(modelo.mid(fecha + 1));
}

} // namespace

Regra::Regra(const char* modelo) : Regra(Interpreta(modelo)) {}

Regra operator+(const Regra& antes, const Regra& depois)
{
    return [=](const TBolTitulo& titulo) { return antes(titulo) + depois(titulo); };
}

Regra Se(const Condicao& condicao, const Regra& sim, const Regra& nao)
{
    return [=](const TBolTitulo& titulo) { return condicao(titulo) ? sim(titulo) : nao(titulo); };
}

Regra Aplica(const std::function<QString(const QString&)>& funcao, const Regra& regra)
{
    return [=](const TBolTitulo& titulo) { return funcao(regra(titulo)); };
}

Regra Zerado(const Regra& regra, int tamanho)
{
    return Aplica([=](const QString& texto) { return ComZeros(texto, tamanho); }, regra);
}

Regra Trecho(const Regra& regra, int posicao, int tamanho)
{
    return Aplica([=](const QString& texto) { return Copy(texto, posicao, tamanho); }, regra);
}

Regra Modulo10(const Regra& regra)
{
    return Aplica(CalcularModulo10, regra);
}

Regra Modulo11(const Regra& regra, int base)
{
    return Aplica([=](const QString& digitos) { return CalcularModulo11(digitos, base); }, regra);
}

Condicao Igual(const Regra& regra, const QStringList& valores)
{
    return [=](const TBolTitulo& titulo) { return valores.contains(regra(titulo)); };
}

Condicao TamanhoEntre(const Regra& regra, int minimo, int maximo)
{
    return [=](const TBolTitulo& titulo) {
        const qsizetype tamanho = regra(titulo).size();
        return tamanho >= minimo && tamanho <= maximo;
    };
}
