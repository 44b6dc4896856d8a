// Bank 104's 240-column files: one batch, with segments P and Q for each title sent, and T and U for each returned.
#include "finance/boleto/Campos.h"
#include "finance/boleto/arquivos/Registro.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

using namespace remessa;

namespace {

using R = Registro;
using Registro240 = Record<240, Registro>;

// Agency and account with their digits, and the digit of both. Each is a number of its own columns, refused when it
// does not fit, as in the 400-column files.
QString AgenciaConta(const R& r)
{
    // The parts take 5 + 1 + 12 + 1 + 1 = 20 columns, the width of the fields that use them, such
    // as 53 to 72 of the file header. The last digit is worked out over the 17 digits of agency
    // and account, without their own digits.
    const QString agencia = N(r.Conta().CodigoAgencia, 5);
    const QString conta = N(r.Conta().NumeroConta, 12);
    return agencia + N(r.Conta().DigitoAgencia, 1) + conta + N(r.Conta().DigitoConta, 1) +
           CalcularModulo11(agencia + conta);
}

QString EmissaoEDistribuicao(const R& r)
{
    static const QMap<TEmissaoBoleto, QString> codigos{
        {ebBancoEmite, "11"}, {ebClienteEmite, "22"}, {ebBancoReemite, "41"}, {ebBancoNaoReemite, "52"}};
    // On a const map, a missing key gives an empty text and adds nothing.
    return codigos[r.EmissaoBoleto];
}

// Interest or discount: "1" with its date and amount, or the code that stands for none.
Origem Encargo(Currency TBolTitulo::*valor, TDateTime TBolTitulo::*data, const char* nenhum)
{
    // The closure keeps copies of the member pointers, because the tables call it long after this
    // function has returned. Both outcomes fill 24 columns: "1" with 8 of date and 15 of cents, or
    // the code for none with 23 zeros.
    return [=](const R& r) {
        // A negative amount is refused by its column, not taken for none.
        return r.*valor != 0 ? "1" + DataOuZeros(r.*data, 8) + Centavos(r.*valor, 15) : nenhum + QString(23, '0');
    };
}

// Protest or write-off: "1" with the days after the due date, or the code that stands for none.
Origem Prazo(TDateTime TBolTitulo::*data, int digitos, const char* nenhum)
{
    return [=](const R& r) {
        // A date that is empty, or not after the due date, counts as no request.
        const bool pedido = !(r.*data).IsEmpty() && r.*data > r.DataVencimento;
        // Due on the 10th with protest on the 15th and two digits, this gives "105"; with no
        // protest date, "300". The result is one column wider than `digitos`, hence 221 to 223 for
        // protest and 224 to 227 for write-off.
        return pedido ? "1" + N(Trunc(r.*data - r.DataVencimento), digitos) : nenhum + QString(digitos, '0');
    };
}

// Segments P and Q both take their movement from here, so the two records of a title agree. Two
// occurrences share "31", so the code alone does not tell them apart.
const Origem Movimento = Ocorrencia({
    {toRemessaRegistrar, "01"},
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaConcederDesconto, "07"},
    {toRemessaCancelarDesconto, "08"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtesto, "10"},
    {toRemessaDispensarJuros, "31"},
    {toRemessaAlterarNomeEnderecoSacado, "31"},
});

// Used only for sending. The reader takes no species from a return, so a title read from one keeps
// the default, edRecibo.
const Origem EspecieTitulo = Especie({
    {edCheque, "01"},
    {edDuplicataMercantil, "02"},
    {edDuplicataMercantialIndicacao, "03"},
    {edDuplicataServico, "04"},
    {edDuplicataServicoIndicacao, "05"},
    {edDuplicataRural, "06"},
    {edLetraCambio, "07"},
    {edNotaCreditoComercial, "08"},
    {edNotaCreditoExportacao, "09"},
    {edNotaCreditoIndustrial, "10"},
    {edNotaCreditoRural, "11"},
    {edNotaPromissoria, "12"},
    {edNotaPromissoriaRural, "13"},
    {edTriplicataMercantil, "14"},
    {edTriplicataServico, "15"},
    {edNotaSeguro, "16"},
    {edRecibo, "17"},
    {edFatura, "18"},
    {edNotaDebito, "19"},
    {edApoliceSeguro, "20"},
    {edMensalidadeEscolar, "21"},
    {edParcelaConsorcio, "22"},
});

// An entry gives its first and last column, then a fixed text, or a format with its source. The
// ranges meet without gaps from 1 to 240, so changing one means moving its neighbours. Column 143
// holds "1" here, while the reader demands "2": a file sent cannot be read back as a return.
const Registro240 HeaderArquivo{
    {1, 3, "104"},
    {4, 7, "0000"},
    {8, 8, "0"},
    {9, 17, Blank},
    {18, 18, N, InscricaoCedente},
    {19, 32, N, DocumentoCedente},
    {33, 48, N, Cedente(&TBolCedente::CodigoCedente)},
    {49, 52, Blank},
    {53, 72, N, AgenciaConta},
    {73, 102, A, Cedente(&TBolCedente::Nome)},
    {103, 132, A, "CAIXA ECONOMICA FEDERAL"},
    {133, 142, Blank},
    {143, 143, "1"},
    {144, 151, Data, &R::DataArquivo},
    {152, 157, N, [](const R& r) { return FormatDateTime("hhmmss", r.DataArquivo); }},
    {158, 163, N, &R::NumeroArquivo},
    {164, 166, "030"},
    {167, 171, Zeros},
    {172, 191, Blank},
    {192, 211, A, [](const R& r) { return r.Teste ? "REMESSA-TESTE" : ""; }},
    {212, 240, Blank},
};

// The document has 15 columns here against 14 in the file header, so the code, account and name
// that follow lie one column further right. Number and date stand in 184 to 199, where the reader
// looks for them in a return's batch header.
const Registro240 HeaderLote{
    {1, 3, "104"},
    {4, 7, "0001"},
    {8, 8, "1"},
    {9, 17, "R0100020 "},
    {18, 18, N, InscricaoCedente},
    {19, 33, N, DocumentoCedente},
    {34, 49, N, Cedente(&TBolCedente::CodigoCedente)},
    {50, 53, Blank},
    {54, 73, N, AgenciaConta},
    {74, 103, A, Cedente(&TBolCedente::Nome)},
    {104, 183, Blank},
    {184, 191, N, &R::NumeroArquivo},
    {192, 199, Data, &R::DataArquivo},
    {200, 240, Blank},
};

// Columns 1 to 7 come from the batch header, so bank and batch number are kept in one place. The
// sequence has five columns, up to 99999; the second record of title 50,000 would be 100000.
// SeuNumero goes out twice, through N in 63 to 73 and as text in 196 to 220.
const Registro240 SegmentoP{
    {1, 7, HeaderLote},
    {8, 8, "3"},
    {9, 13, N, &R::Sequencia},
    {14, 15, "P "},
    {16, 17, N, Movimento},
    {18, 37, N, AgenciaConta},
    {38, 46, Blank},
    {47, 57, N, &R::NossoNumero},
    {58, 60, "111"},
    {61, 62, N, EmissaoEDistribuicao},
    {63, 73, N, &R::SeuNumero},
    {74, 77, Blank},
    {78, 85, Data, &R::DataVencimento},
    {86, 100, Centavos, &R::ValorDocumento},
    {101, 105, Zeros},
    {106, 106, Blank},
    {107, 108, N, EspecieTitulo},
    {109, 109, A, Aceite},
    {110, 117, Data, &R::DataDocumento},
    {118, 141, N, Encargo(&R::ValorMoraJuros, &R::DataMoraJuros, "4")},
    {142, 165, N, Encargo(&R::ValorDesconto, &R::DataDesconto, "0")},
    {166, 180, Centavos, &R::ValorIOF},
    {181, 195, Centavos, &R::ValorAbatimento},
    {196, 220, A, &R::SeuNumero},
    {221, 223, N, Prazo(&R::DataProtesto, 2, "3")},
    {224, 227, N, Prazo(&R::DataBaixa, 3, "2")},
    {228, 229, "09"},
    {230, 240, Blank},
};

// Columns 1 to 13 follow segment P's definition but are filled from this record, with its own
// sequence number. A payer of type tiOutro is sent as 9; the other types go through
// InscricaoSacado.
const Registro240 SegmentoQ{
    {1, 13, SegmentoP},
    {14, 15, "Q "},
    {16, 17, N, Movimento},
    {18, 18, N, [](const R& r) { return r.Sacado.TipoInscricao == tiOutro ? 9 : InscricaoSacado(r); }},
    {19, 33, N, DocumentoSacado},
    {34, 73, A, Sacado(&TBolPessoa::Nome)},
    {74, 113, A, Logradouro},
    {114, 128, A, EnderecoSacado(&TBolEndereco::Bairro)},
    {129, 136, ZerosADireita, EnderecoSacado(&TBolEndereco::CEP)},
    {137, 151, A, EnderecoSacado(&TBolEndereco::Cidade)},
    {152, 153, BrancosAEsquerda, EnderecoSacado(&TBolEndereco::Estado)},
    {154, 169, Zeros},
    {170, 240, Blank},
};

// For this record the sequence field carries a count, which GerarRemessaCNAB240 passes in.
const Registro240 TrailerLote{
    {1, 7, HeaderLote}, {8, 8, "5"},     {9, 17, Blank},  {18, 23, N, &R::Sequencia}, // the batch's records
    {24, 46, Zeros},    {47, 69, Blank}, {70, 92, Zeros}, {93, 240, Blank},
};

const Registro240 TrailerArquivo{
    {1, 3, "104"},    {4, 7, "9999"},     {8, 8, "9"},
    {9, 17, Blank},   {18, 23, "000001"}, {24, 29, N, &R::Sequencia}, // the file's records
    {30, 240, Blank},
};

// These are the bank's answers, and their numbers are not those of Movimento: "02" sent asks for a
// write-off, while 2 returned confirms a registration. Where several codes stand in one entry, as
// 6 and 17 for a payment, they are read as the same occurrence.
const Ocorrencias Retornos{
    {toRetornoRegistroConfirmado, {2}},
    {toRetornoRegistroRecusado, {3, 30}},
    {toRetornoLiquidado, {6, 17}},
    {toRetornoBaixado, {9}},
    {toRetornoRecebimentoInstrucaoConcederAbatimento, {12}},
    {toRetornoRecebimentoInstrucaoCancelarAbatimento, {13}},
    {toRetornoRecebimentoInstrucaoAlterarVencimento, {14}},
    {toRetornoRecebimentoInstrucaoProtestar, {19}},
    {toRetornoRecebimentoInstrucaoSustarProtesto, {20}},
    {toRetornoEncaminhadoACartorio, {23}},
    {toRetornoRetiradoDeCartorio, {24}},
    {toRetornoProtestado, {25}},
    {toRetornoComandoRecusado, {26}},
    {toRetornoRecebimentoInstrucaoAlterarDados, {27}},
    {toRetornoDebitoTarifas, {28}},
    {toRetornoRecebimentoInstrucaoConcederDesconto, {36}},
    {toRetornoRecebimentoInstrucaoCancelarDesconto, {37}},
    {toRetornoProtestoOuSustacaoEstornado, {43}},
    {toRetornoBaixaOuLiquidacaoEstornada, {44}},
    {toRetornoDadosAlterados, {45}},
};

// Undoes the file header: 53 to 71 are the pieces that AgenciaConta joins, and the joint digit in
// 72 is not kept. It reads the header, not the T record, so the titles of one return get the same
// cedente.
void LeCedente(const Lida& header, TBolCedente& cedente)
{
    cedente.ContaBancaria.Banco.Codigo = header.Texto(1, 3);
    cedente.TipoInscricao = header.Inscricao(18, 18);
    cedente.NumeroCPFCGC = header.Texto(19, 32);
    cedente.CodigoCedente = header.Texto(33, 48);
    cedente.ContaBancaria.CodigoAgencia = header.Texto(53, 57);
    cedente.ContaBancaria.DigitoAgencia = header.Texto(58, 58);
    cedente.ContaBancaria.NumeroConta = header.Texto(59, 70);
    cedente.ContaBancaria.DigitoConta = header.Texto(71, 71);
    cedente.Nome = Trim(header.Texto(73, 102));
}

void LeSegmentoT(const Lida& linha, TBolTitulo& titulo)
{
    titulo.TipoOcorrencia = linha.Ocorrencia(16, 17, Retornos);
    titulo.NossoNumero = linha.Texto(47, 56);
    titulo.SeuNumero = linha.Texto(59, 69);
    titulo.DataVencimento = linha.Data(74, 81);
    titulo.ValorDocumento = linha.Valor(82, 96);
    titulo.Sacado.TipoInscricao = linha.Inscricao(133, 133);
    titulo.Sacado.NumeroCPFCGC = linha.Texto(134, 148);
    // The name fills a fixed 40 columns, so the padding is trimmed away.
    titulo.Sacado.Nome = Trim(linha.Texto(149, 188));
    titulo.ValorDespesaCobranca = linha.Valor(199, 213);
    titulo.MotivoRejeicaoComando = linha.Texto(214, 223);
}

// Sets no field that LeSegmentoT sets, so it adds to the title without undoing anything. Without a
// U, these amounts and the credit date stay at their defaults.
void LeSegmentoU(const Lida& linha, TBolTitulo& titulo)
{
    titulo.ValorMoraJuros = linha.Valor(18, 32);
    titulo.ValorDesconto = linha.Valor(33, 47);
    titulo.ValorAbatimento = linha.Valor(48, 62);
    titulo.ValorIOF = linha.Valor(63, 77);
    titulo.ValorOutrasDespesas = linha.Valor(108, 122);
    titulo.ValorOutrosCreditos = linha.Valor(123, 137);
    titulo.DataCredito = linha.Data(146, 153);
}

} // namespace

QStringList GerarRemessaCNAB240(const Banco& banco, const TBolCobranca& cobranca)
{
    // Both headers take the cedente from title 0, so at least one title must exist before they are
    // written.
    if (cobranca.Titulos.Count() == 0)
        Raise("Não há títulos para gerar remessa");
    QStringList linhas{HeaderArquivo.Write({cobranca, 0, 0}), HeaderLote.Write({cobranca, 0, 0})};
    for (int i = 0; i < cobranca.Titulos.Count(); ++i) {
        const TBolTitulo& titulo = cobranca.Titulos.GetItem(i);
        // One foreign title stops the whole file; no partial list is returned.
        if (titulo.Conta().Banco.Codigo != banco.Codigo)
            Raise(QString("O título (Nosso Número: %1) não pertence ao banco %2 (%3)")
                      .arg(titulo.NossoNumero, banco.Codigo, banco.Nome));
        // Numbering restarts with the batch and runs over both segments: the first title gets 1
        // and 2, the second 3 and 4.
        linhas << SegmentoP.Write({cobranca, i, 2 * i + 1, true}) << SegmentoQ.Write({cobranca, i, 2 * i + 2, true});
    }
    // With three titles the list holds 8 lines here: file header, batch header and six segments.
    // The batch also has 8 records, since its trailer makes up for the file header, which is
    // outside it. So the size goes in unchanged.
    linhas << TrailerLote.Write({cobranca, 0, linhas.size()});
    // The trailer counts itself: with three titles, 9 lines are in the list and 10 is written.
    return linhas << TrailerArquivo.Write({cobranca, 0, linhas.size() + 1});
}

void LerRetornoCNAB240(const Banco& banco, TBolCobranca& cobranca, const QStringList& retorno)
{
    // Comes first because it makes sure that a first line exists and has 240 columns, on which the
    // header checks rely.
    ConfereTamanhoRetorno(cobranca, retorno, 240);
    cobranca.LayoutArquivo = laCNAB240;
    const Lida header{retorno[0]};
    // `value` gives an empty text for a file of one line, where an index would run past the end.
    const Lida lote{retorno.value(1)};
    if (header.Texto(143, 143) != "2")
        NaoERetorno(cobranca, " com layout CNAB240");
    if (header.Texto(1, 3) != banco.Codigo)
        ErroDoBanco("Este não é um retorno de cobrança do banco %1 - %2", banco);
    if (header.Texto(8, 8) != "0")
        Raise("Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240");
    if (lote.Texto(9, 11) != "T01")
        Raise("Este não é um lote de retorno de cobrança");
    // Placed after the header checks, so that a file of another kind or bank is refused with its
    // own message, and before any title is read.
    ConfereLarguras(retorno, 240);
    // Number and date are the batch header's, not the file header's.
    cobranca.NumeroArquivo = lote.Numero(184, 191);
    cobranca.DataArquivo = lote.Data(192, 199);

    // The segment letter is in column 14. `value` lets the loop ask for the line after the last
    // one and get an empty text, which is not "U".
    const auto segmento = [&](qsizetype linha) { return Cut(retorno.value(linha), 14, 14); };
    // Starts after the two headers. A U met on its own is passed over, as it is read only together
    // with the T right before it.
    for (qsizetype linha = 2; linha < retorno.size(); ++linha) {
        if (segmento(linha) != "T")
            continue;
        // Each T begins a title of its own, which is listed even when no U follows it: a U that the bank left out
        // does not lend the title the amounts and credit date of the title before it.
        TBolTitulo titulo;
        LeCedente(header, titulo.Cedente);
        LeSegmentoT({retorno[linha]}, titulo);
        if (segmento(linha + 1) == "U")
            LeSegmentoU({retorno[linha + 1]}, titulo);
        cobranca.Titulos.Add(titulo);
    }
}
