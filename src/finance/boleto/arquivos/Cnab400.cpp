// The 400-column files: bank 341's, and bank 104's by its differences.
#include "finance/boleto/arquivos/Registro.h"
#include "platform/core/Text.h"

using namespace remessa;

namespace {

using R = Registro;
using Registro400 = Record<400, Registro>;

// The declared return type turns the TCodigoBanco into a plain QString.
const Origem CodigoBanco = [](const R& r) -> QString { return r.Conta().Banco.Codigo; };

// The ranges run without gaps from 1 to 400. HeaderCaixa is built from this one, so a change here
// reaches bank 104 too, save in the columns it replaces. Writing it asks for the bank's name,
// which raises for a bank without known rules.
const Registro400 HeaderItau{
    {1, 11, "01REMESSA01"},
    {12, 26, A, "COBRANCA"},
    {27, 30, N, Conta(&TBolContaBancaria::CodigoAgencia)},
    {31, 32, Zeros},
    {33, 37, N, Conta(&TBolContaBancaria::NumeroConta)},
    {38, 38, A, Conta(&TBolContaBancaria::DigitoConta)},
    {39, 46, Blank},
    {47, 76, A, Cedente(&TBolCedente::Nome)},
    {77, 79, N, CodigoBanco},
    {80, 94, A, [](const R& r) { return r.Conta().Banco.Nome(); }},
    {95, 100, Data, &R::DataArquivo},
    {101, 394, Blank},
    {395, 400, N, &R::Sequencia},
};

// Serves only DetalheItau, since DetalheCaixa puts a fixed "01" in the same columns.
const Origem OcorrenciaItau = Ocorrencia({
    {toRemessaRegistrar, "01"},
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaAlterarNumeroControle, "08"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtesto, "18"},
    {toRemessaDispensarJuros, "47"},
});

// A returned code is read as the first species that has it.
const QMap<TEspecieDocumento, QString> EspeciesItau{
    {edDuplicataMercantil, "01"},
    {edDuplicataMercantialIndicacao, "01"},
    {edNotaPromissoria, "02"},
    {edNotaPromissoriaRural, "02"},
    {edNotaSeguro, "03"},
    {edMensalidadeEscolar, "04"},
    {edRecibo, "05"},
    {edContrato, "06"},
    {edCosseguros, "07"},
    {edDuplicataServico, "08"},
    {edDuplicataServicoIndicacao, "08"},
    {edLetraCambio, "09"},
    {edNotaDebito, "13"},
};

// Also the base of DetalheCaixa, so check both when moving a column. A return is not a mirror of
// it: agency, account, SeuNumero and NossoNumero come back in the same place, but ValorDocumento
// goes out in 127 to 139 and is read from 153 to 165. Dates take six columns here, against eight
// in the 240-column files.
const Registro400 DetalheItau{
    {1, 1, "1"},
    {2, 3, N, InscricaoCedente},
    {4, 17, N, DocumentoCedente},
    {18, 21, N, Conta(&TBolContaBancaria::CodigoAgencia)},
    {22, 23, Zeros},
    {24, 28, N, Conta(&TBolContaBancaria::NumeroConta)},
    {29, 29, A, Conta(&TBolContaBancaria::DigitoConta)},
    {30, 37, Blank},
    {38, 62, A, &R::SeuNumero},
    {63, 70, N, &R::NossoNumero},
    {71, 83, Zeros},
    {84, 86, N, &R::Carteira},
    {87, 107, Blank},
    {108, 108, "I"},
    {109, 110, N, OcorrenciaItau},
    {111, 120, A, &R::NumeroDocumento},
    {121, 126, Data, &R::DataVencimento},
    {127, 139, Centavos, &R::ValorDocumento},
    {140, 142, N, CodigoBanco},
    {143, 147, Zeros},
    {148, 149, N, Especie(EspeciesItau)},
    {150, 150, A, Aceite},
    {151, 156, Data, &R::DataDocumento},
    {157, 160, Blank},
    {161, 173, Centavos, &R::ValorMoraJuros},
    {174, 179, DataOuZeros, &R::DataDesconto},
    {180, 192, Centavos, &R::ValorDesconto},
    {193, 205, Centavos, &R::ValorIOF},
    {206, 218, Centavos, &R::ValorAbatimento},
    {219, 220, N, InscricaoSacado},
    {221, 234, N, DocumentoSacado},
    {235, 264, A, Sacado(&TBolPessoa::Nome)},
    {265, 274, Blank},
    {275, 314, A, Logradouro},
    {315, 326, A, EnderecoSacado(&TBolEndereco::Bairro)},
    {327, 334, ZerosADireita, EnderecoSacado(&TBolEndereco::CEP)},
    {335, 349, A, EnderecoSacado(&TBolEndereco::Cidade)},
    {350, 351, BrancosAEsquerda, EnderecoSacado(&TBolEndereco::Estado)},
    {352, 394, Blank},
    {395, 400, N, &R::Sequencia},
};

// Closes the files of both banks. Its "9" in column 1 is the mark by which ConfereLarguras knows a
// trailer.
const Registro400 Trailer{
    {1, 1, "9"},
    {2, 394, Blank},
    {395, 400, N, &R::Sequencia},
};

// The new ranges must cover just what they displace, or columns would be lost or written twice: 31
// to 41, 42 and 43 to 46 take over 31 to 46, and 101 to 389 with 390 to 394 take over 101 to 394.
// The file number stands where LerRetornoCNAB400 reads it.
const Registro400 HeaderCaixa = HeaderItau.With({
    {31, 41, N, Conta(&TBolContaBancaria::NumeroConta)},
    {42, 42, A, Conta(&TBolContaBancaria::DigitoConta)},
    {43, 46, Blank},
    {80, 94, A, "C ECON FEDERAL"},
    {101, 389, Blank},
    {390, 394, N, &R::NumeroArquivo},
});

// Here too the replacements fill the old ranges exactly, as 63 to 108 shows: our number, its
// digit, blanks, instructions and Carteira. Some values are fixed whatever the title says:
// occurrence "01", species and acceptance "09N", and zeros from 161 to 218, where DetalheItau has
// interest, discount, IOF and rebate.
const Registro400 DetalheCaixa = DetalheItau.With({
    {22, 32, N, Conta(&TBolContaBancaria::NumeroConta)},
    {33, 33, A, Conta(&TBolContaBancaria::DigitoConta)},
    {34, 37, "  00"},
    {63, 72, N, &R::NossoNumero},
    {73, 73, N, &R::CalcularDigitoNossoNumero},
    {74, 76, Blank},
    {77, 106, A, [](const R& r) { return r.Instrucoes.Text(); }},
    {107, 108, N, &R::Carteira},
    {109, 110, "01"},
    {111, 120, A, &R::SeuNumero},
    {148, 150, "09N"},
    {161, 218, Zeros},
    {235, 274, A, Sacado(&TBolPessoa::Nome)},
    {352, 367, Zeros},
    {368, 389, Blank},
    {390, 394, "00001"},
});

// Many charge codes come down to toRetornoDebitoTarifas, so the exact charge cannot be told from
// the occurrence afterwards.
const Ocorrencias RetornosItau{
    {toRetornoRegistroConfirmado, {2}},
    {toRetornoRegistroRecusado, {3}},
    {toRetornoLiquidado, {6, 8}},
    {toRetornoBaixado, {9}},
    {toRetornoTituloEmSer, {11}},
    {toRetornoAbatimentoConcedido, {12}},
    {toRetornoAbatimentoCancelado, {13}},
    {toRetornoVencimentoAlterado, {14}},
    {toRetornoComandoRecusado, {16, 17}},
    {toRetornoRecebimentoInstrucaoProtestar, {19}},
    {toRetornoRecebimentoInstrucaoSustarProtesto, {20}},
    {toRetornoEncaminhadoACartorio, {23}},
    {toRetornoProtestado, {32}},
    {toRetornoDespesasProtesto, {34, 45}},
    {toRetornoDespesasSustacaoProtesto, {35, 46}},
    {toRetornoDebitoTarifas, {26, 27, 28, 29, 30, 33, 36, 37, 38, 39, 40, 41, 42, 43, 44, 48, 51, 52, 53, 54, 55, 56}},
};

// The same number means other things than in RetornosItau: 2 is a write-off here and a confirmed
// registration there, so each reader must pass its own table.
const Ocorrencias RetornosCaixa{
    {toRetornoRegistroConfirmado, {1}},  {toRetornoBaixado, {2, 23, 24}},
    {toRetornoAbatimentoConcedido, {3}}, {toRetornoAbatimentoCancelado, {4}},
    {toRetornoVencimentoAlterado, {5}},  {toRetornoDadosAlterados, {6, 7, 8, 9, 10, 11, 12, 30}},
    {toRetornoTituloEmSer, {20}},        {toRetornoLiquidado, {21, 22}},
    {toRetornoProtestado, {25}},         {toRetornoEncaminhadoACartorio, {26}},
    {toRetornoProtestoSustado, {27}},    {toRetornoProtestoOuSustacaoEstornado, {28, 29}},
    {toRetornoDebitoTarifas, {31, 32}},  {toRetornoBaixaOuLiquidacaoEstornada, {33}},
    {toRetornoRegistroRecusado, {99}},
};

// Writes header, titles and trailer for either bank; the two record tables are all that differs.
// It needs at least one title, because the header takes the cedente from title 0.
QStringList Escreve(const Banco& banco, const TBolCobranca& cobranca, const Registro400& header,
                    const Registro400& detalhe)
{
    QStringList linhas{header.Write({cobranca, 0, 1})};
    for (int i = 0; i < cobranca.Titulos.Count(); ++i) {
        // The header is record 1, so the title at index 0 is record 2. Kept in a variable because
        // both the bank check and the write use it.
        const Registro registro(cobranca, i, i + 2, true);
        if (registro.Conta().Banco.Codigo != banco.Codigo)
            ErroDoBanco("Titulo não pertence ao banco %1 - %2", banco);
        linhas << detalhe.Write(registro);
    }
    // The trailer takes the next number: three titles give header 1, details 2 to 4 and trailer 5.
    return linhas << Trailer.Write({cobranca, 0, linhas.size() + 1});
}

// Reads the columns that both banks' returns share. It sets no field that LeItau or LeCaixa sets,
// so neither undoes the other's work.
void LeComum(const Lida& linha, TBolTitulo& titulo)
{
    titulo.Cedente.TipoInscricao = linha.Inscricao(2, 3);
    titulo.Cedente.NumeroCPFCGC = linha.Texto(4, 17);
    titulo.Cedente.ContaBancaria.CodigoAgencia = linha.Texto(18, 21);
    titulo.SeuNumero = linha.Texto(38, 62);
    titulo.ValorDocumento = linha.Valor(153, 165);
    titulo.ValorDespesaCobranca = linha.Valor(176, 188);
    titulo.ValorIOF = linha.Valor(215, 227);
    titulo.ValorAbatimento = linha.Valor(228, 240);
    titulo.ValorDesconto = linha.Valor(241, 253);
    titulo.ValorMoraJuros = linha.Valor(267, 279);
    titulo.ValorOutrosCreditos = linha.Valor(280, 292);
    titulo.Sacado.Nome = linha.Texto(325, 354);
}

void LeItau(const Lida& linha, TBolTitulo& titulo)
{
    // One group of columns serves as both the cedente's code and the account number, and the next
    // line does the same with the digit.
    titulo.Cedente.CodigoCedente = titulo.Cedente.ContaBancaria.NumeroConta = linha.Texto(24, 28);
    titulo.Cedente.DigitoCodigoCedente = titulo.Cedente.ContaBancaria.DigitoConta = linha.Texto(29, 29);
    titulo.NossoNumero = linha.Texto(63, 70);
    titulo.Carteira = linha.Texto(83, 85);
    titulo.TipoOcorrencia = linha.Ocorrencia(109, 110, RetornosItau);
    // N brings the text to two digits, the form of the table's values. A code that the table
    // lacks, such as "12", becomes edOutros.
    titulo.EspecieDocumento = EspeciesItau.key(N(linha.Texto(174, 175), 2), edOutros);
    titulo.DataCredito = linha.Data(296, 301);
    // No payer document is read from this layout. Without this line the payer would keep the
    // default type, a natural person.
    titulo.Sacado.TipoInscricao = tiOutro;
}

void LeCaixa(const Lida& linha, TBolTitulo& titulo)
{
    titulo.Cedente.ContaBancaria.NumeroConta = linha.Texto(22, 32);
    titulo.Cedente.ContaBancaria.DigitoConta = linha.Texto(33, 33);
    titulo.NossoNumero = linha.Texto(63, 72);
    titulo.TipoOcorrencia = linha.Ocorrencia(80, 82, RetornosCaixa);
    // The same three columns give the occurrence and are also kept as text, since codes such as 21
    // and 22 end in one occurrence and could not be told apart later.
    titulo.MotivoRejeicaoComando = linha.Texto(80, 82);
    titulo.Carteira = linha.Texto(107, 108);
    // Two columns before the place that LeItau reads.
    titulo.DataCredito = linha.Data(294, 299);
}

// The reading common to both banks; `leDetalhe` adds the bank's own columns. The caller must have
// run ConfereRetorno, because the first line is taken unchecked and titles are added to whatever
// the list holds.
void Le(const Banco& banco, TBolCobranca& cobranca, const QStringList& retorno, int colunaNumero,
        void (*leDetalhe)(const Lida&, TBolTitulo&), const char* layout)
{
    const Lida header{retorno[0]};
    if (!header.Linha.startsWith(InicioRetorno400))
        NaoERetorno(cobranca, layout);
    if (header.Texto(77, 79) != banco.Codigo)
        ErroDoBanco("Este não é um retorno de cobrança do banco %1 - %2", banco);
    // Runs before any amount is read, and after the checks on kind and bank, whose messages say
    // more about a wrong file.
    ConfereLarguras(retorno, 400);
    cobranca.DataArquivo = header.Data(95, 100);
    // The number has five columns, so 109 means 109 to 113 and 390 means 390 to 394.
    cobranca.NumeroArquivo = header.Numero(colunaNumero, colunaNumero + 4);

    // The last line is read too when it is a title: a file that lost its trailer at the end of a line still lists
    // every title it holds, where skipping the last line would drop a payment unseen.
    for (const QString& linha : retorno.mid(1)) {
        // Only records of type 1 are titles; a trailer, or any other type, is passed over.
        if (!linha.startsWith('1'))
            continue;
        // A new title for each line, so that nothing carries over from the one before.
        TBolTitulo titulo;
        // The cedente's name is taken from the header, the rest of the cedente from the title's
        // line.
        titulo.Cedente.Nome = Trim(header.Texto(47, 76));
        titulo.Cedente.ContaBancaria.Banco.Codigo = banco.Codigo;
        LeComum({linha}, titulo);
        leDetalhe({linha}, titulo);
        cobranca.Titulos.Add(titulo);
    }
}

} // namespace

QStringList GerarRemessaItau(const Banco& banco, const TBolCobranca& cobranca)
{
    return Escreve(banco, cobranca, HeaderItau, DetalheItau);
}

QStringList GerarRemessaCNAB400(const Banco& banco, const TBolCobranca& cobranca)
{
    return Escreve(banco, cobranca, HeaderCaixa, DetalheCaixa);
}

void LerRetornoItau(const Banco& banco, TBolCobranca& cobranca, const QStringList& retorno)
{
    // Refuses only an empty file at this point; the widths are left to the check inside Le.
    // LayoutArquivo stays as the caller set it.
    ConfereRetorno(cobranca, retorno);
    Le(banco, cobranca, retorno, 109, LeItau, "");
}

void LerRetornoCNAB400(const Banco& banco, TBolCobranca& cobranca, const QStringList& retorno)
{
    // Unlike the reader for bank 341, this one refuses a wrong first width before looking at the
    // header, and records the layout found.
    ConfereTamanhoRetorno(cobranca, retorno, 400);
    cobranca.LayoutArquivo = laCNAB400;
    Le(banco, cobranca, retorno, 390, LeCaixa, " com layout CNAB400");
}
