// The freight bill on its pre-printed dot-matrix form, and the moment at which a printed bill gets its titles.
#include "logistics/fretes/U_Fretes_CTRC.h"

#include "frame/Library.h"
#include "frame/rotinas/Rotinas.h"
#include "logistics/fretes/U_Fretes_CTRC.sql.h"

#include <exception>
#include <optional>

using sql = U_Fretes_CTRC_sql;

namespace {

// Pads with zeros to six digits, 123 giving "000123". A longer number is not cut: 1234567 prints
// all seven digits.
QString Numero6(const Variant& numero)
{
    return QString::number(numero.AsInteger()).rightJustified(6, '0');
}

/// A text of the form's 10 characters an inch, cut to its box: up to the blank column before the next field of its
/// line, which the pre-printed form leaves it.
QString Caixa(const QString& texto, int coluna, int proxima)
{
    // The city at column 57 with the next field at 74 gets 74 - 57 - 1 = 16 characters: it fills
    // columns 57 to 72 and leaves 73 blank.
    return texto.left(proxima - coluna - 1);
}

QString Valor(const TField& campo)
{
    return FormatFloat("###,###,##0.00", campo.AsFloat()).trimmed();
}

// Code 5 gives "TOMADOR DO SERVICO"; a code outside 0 to 5 gives an empty text.
const char* ResponsavelSeguro(const Variant& responsavel)
{
    // A blank counts as the sender, like code 0. It is tested before the switch because blank text
    // is not a number to convert.
    if (responsavel.IsNull() || responsavel.AsString().trimmed().isEmpty())
        return "REMETENTE";
    switch (responsavel.AsInteger()) {
    case 0:
        return "REMETENTE";
    case 1:
        return "EXPEDIDOR";
    case 2:
        return "RECEBEDOR";
    case 3:
        return "DESTINATARIO";
    case 4:
        return "EMITENTE CTE";
    case 5:
        return "TOMADOR DO SERVICO";
    default:
        return "";
    }
}

} // namespace

// With imprimir the pending bills among the selected ones go through GerarNotaFretes and are then
// printed. Without it the selected bills are just shown, whatever their situation, with the print
// button inactive and no titles made.
void TF_Fretes_CTRC::Imprime(bool imprimir)
{
    // These members carry the answers of the title form to the generation. They are emptied on
    // each run so that the data of an earlier one cannot end up in the new titles; the due dates
    // start at the server's current time, which the form then proposes.
    objeto_custo.clear();
    observacao.clear();
    empenho_pagar.clear();
    objeto_custo_receber.clear();
    especie_cobranca_receber.clear();
    observacao_receber.clear();
    empenho_receber.clear();
    vencimento_pagar = DataHoraServidor();
    vencimento_receber = vencimento_pagar;

    std::vector<Variant> fretes = Selecionados();
    if (fretes.empty())
        Refuse("ATENÇÃO: É necessário selecionar o(s) frete(s) !", DBGrid1, Msg::Information);
    const QString entrada = LeConfiguracao("IMPRIME_CTRC").AsString().trimmed();
    // Sent to print on a machine that can only show the job: the titles and the printed mark are what printing the
    // bills records, so they are made in one transaction that commits only when the job leaves its window printed or
    // saved. Closed without either, the bills stay pending and without titles.
    std::optional<Transaction> aguardaSaida;
    if (imprimir) {
        // The title step comes before the printer options and the transaction, so giving up here
        // leaves nothing to undo.
        if (!PassoTitulo())
            return;
        RDprint1.OpcoesPreview.Preview = false;
        RDprint1.OpcoesPreview.BotaoImprimir = Ativo;
        // Only a pending bill is printed: a printed one would get its titles again, a cancelled one would come back.
        std::vector<Variant> pendentes;
        for (const Variant& frete : fretes)
            if (Q_Fretes.Locate({{"ID_FRETE_CTRC", frete}}) && Q_Fretes["SITUACAO"].AsString() == "P")
                pendentes.push_back(frete);
        // The waiting applies to the built-in form alone: a configured external routine prints by
        // itself, and RDprint1 could not tell how that job ended.
        if (entrada.isEmpty() && RDprint1.SemImpressora())
            aguardaSaida.emplace();
        // The bills returned here replace the selection, so what gets printed is what the
        // generation handed back. The transaction, if there is one, is already open at this point
        // and covers its writes.
        fretes = GerarNotaFretes(0, pendentes, aguardaSaida.has_value());
    } else {
        RDprint1.OpcoesPreview.Preview = true;
        RDprint1.OpcoesPreview.BotaoImprimir = Inativo;
    }

    // A configured entry name replaces the built-in form completely: the exported routine does the
    // printing and the method ends here. Just a failure to load it is turned into a message; other
    // errors go on to the caller.
    if (!entrada.isEmpty()) {
        try {
            ChamaExportado(entrada, F_Fretes_CTRC);
        } catch (const ErroCarregandoDll&) {
            MessageDlg("Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes Rodoviário de "
                       "Cargas!",
                       Msg::Error);
        }
        return;
    }

    RDprint1.TitulodoRelatorio = "Emissão dos Fretes";
    // The count is taken before the job so that an exception already in flight is not mistaken for
    // a failed page. Starting from 0, a page that throws makes it 1 during the unwinding, and the
    // closing block sees the difference.
    const int falhas = std::uncaught_exceptions();
    // Declared before Abrir, so the job is closed and the list refreshed on every way out from
    // here on, exceptions included.
    const Finally fecha([&] {
        if (aguardaSaida && std::uncaught_exceptions() > falhas) {
            // A page that failed: a job that waits for its recording is not shown half made, and records nothing.
            RDprint1.Abortar();
        } else {
            // Closing comes before the question whether the job left, since the answer depends on
            // what the user did in its window.
            RDprint1.Fechar();
            if (aguardaSaida && RDprint1.Saiu())
                aguardaSaida->Commit();
        }
        // The transaction is ended before the list is filtered again, so that FiltrarTipo does not
        // run inside it.
        aguardaSaida.reset();
        FiltrarTipo();
    });
    RDprint1.Abrir();
    bool primeira = true;
    for (const Variant& frete : fretes) {
        if (!Q_Fretes.Locate({{"ID_FRETE_CTRC", frete}}))
            continue;
        // The flag changes only for a bill that was found, so a missing first bill does not cause
        // a blank page. Three bills found give two page breaks.
        if (!std::exchange(primeira, false))
            RDprint1.Novapagina();
        ImprimeFrete();
    }
}

// Prints the bill under the cursor of Q_Fretes, so the caller has to locate it first. The line and
// column numbers are the positions of the boxes on the pre-printed form; changing one moves the
// text out of its box.
void TF_Fretes_CTRC::ImprimeFrete()
{
    TRDprint& p = RDprint1;
    const TDataSet& f = Q_Fretes;
    p.ImpF(3, 77, Numero6(f["NUMERO_CTRC"].Value()), normal);
    p.ImpF(6, 79, f["CODIGO_FRETE"].AsString(), normal);
    p.ImpF(7, 57, Caixa(SelectValue(sql::CidadeEmpresa, {{"EMPRESA", Empresa()}}).AsString(), 57, 74), normal);
    // The date goes into three boxes, cut from the dd/mm/yyyy text: characters 0 and 1 are the
    // day, 3 and 4 the month, 6 to 9 the year. An empty date leaves the three boxes blank.
    const QString emissao =
        f["DATA_EMISSAO"].AsDateTime().IsEmpty() ? QString() : DateToStr(f["DATA_EMISSAO"].AsDateTime());
    p.ImpF(7, 74, emissao.mid(0, 2), normal);
    p.ImpF(7, 78, emissao.mid(3, 2), normal);
    p.ImpF(7, 81, emissao.mid(6, 4), normal);

    // Sender.
    p.ImpF(9, 13, f["NOME_REMETENTE"].AsString(), normal);
    // For a rural sender the property supplies the address lines, the tax number and the
    // registration, while the name stays that of the sender.
    if (f["PROPRIEDADE_RURAL_REMETENTE"].AsInteger() == 1) {
        const auto propriedade =
            CriaQuery(sql::Q_PropriedadeRural, {{"ID_PROPRIEDADE", f["ID_PROPRIEDADE_REMETENTE"].Value()}});
        p.ImpF(10, 13, propriedade["PROPRIEDADE"].AsString(), normal);
        p.ImpF(11, 13, Caixa(propriedade["CIDADE"].AsString(), 13, 65), normal);
        p.ImpF(11, 65, propriedade["UF"].AsString(), normal);
        p.ImpF(12, 13, Caixa(propriedade["CPF_CNPJ"].AsString(), 13, 61), normal);
        p.ImpF(12, 61, propriedade["INSCRICAO_PRODUTOR"].AsString(), normal);
    } else {
        p.ImpF(10, 13, f["END_REMETENTE"].AsString(), normal);
        p.ImpF(11, 13, Caixa(f["CID_REMETENTE"].AsString(), 13, 65), normal);
        p.ImpF(11, 65, f["UF_REMETENTE"].AsString(), normal);
        p.ImpF(12, 13, Caixa(f["CPF_CNPJ_REMETENTE"].AsString(), 13, 61), normal);
        p.ImpF(12, 61, f["RG_INSC_REMETENTE"].AsString(), normal);
    }

    // Receiver: the copies stored with the bill win over the register.
    p.ImpF(14, 13, f["NOME_DESTINATARIO"].AsString(), normal);
    // The values are settled in layers: the register first, then the rural property over it, then
    // the bill's own copies through guardado. Tax number and registration have no such copy and
    // stop at the second layer.
    QString endereco = f["END_DESTIN"].AsString(), cidade = f["CID_DESTIN"].AsString(), uf = f["UF_DESTIN"].AsString();
    QString documento = f["CPF_CNPJ_DESTINATARIO"].AsString(), inscricao = f["RG_INSC_DESTINATARIO"].AsString();
    if (f["PROPRIEDADE_RURAL_DESTINATARIO"].AsInteger() == 1) {
        const auto propriedade =
            CriaQuery(sql::Q_PropriedadeRural, {{"ID_PROPRIEDADE", f["ID_PROPRIEDADE_DESTINATARIO"].Value()}});
        endereco = propriedade["PROPRIEDADE"].AsString();
        cidade = propriedade["CIDADE"].AsString();
        uf = propriedade["UF"].AsString();
        documento = propriedade["CPF_CNPJ"].AsString();
        inscricao = propriedade["INSCRICAO_PRODUTOR"].AsString();
    }
    // The test is for null, not for empty text: a stored empty address is printed as empty and
    // does not fall back to the register.
    const auto guardado = [&](const char* campo, const QString& cadastro) {
        return f[campo].IsNull() ? cadastro : f[campo].AsString();
    };
    p.ImpF(15, 13, guardado("ENDERECO_DESTINATARIO", endereco), normal);
    p.ImpF(16, 13, Caixa(guardado("CIDADE_DESTINATARIO", cidade), 13, 65), normal);
    p.ImpF(16, 65, guardado("UF_DESTINATARIO", uf), normal);
    p.ImpF(17, 13, Caixa(documento, 13, 61), normal);
    p.ImpF(17, 61, inscricao, normal);

    // Consignee.
    p.ImpF(19, 8, f["NOME_CONSIGNATARIO"].AsString().left(48), comp17);
    p.ImpF(20, 8, f["ENDERECO_CONSIGNATARIO"].AsString().left(48), comp17);
    // A bill without consignee leaves its consignee lines empty: the city line too, not a lone " - ".
    if (!f["CIDADE_CONSIGNATARIO"].IsNull() || !f["UF_CONSIGNATARIO"].IsNull())
        p.ImpF(21, 8, (f["CIDADE_CONSIGNATARIO"].AsString() + " - " + f["UF_CONSIGNATARIO"].AsString()).left(48),
               comp17);
    // The form has two boxes for the payer and one gets the cross: QUEMPAGA 0 marks column 15, any
    // other value column 26.
    p.ImpF(22, f["QUEMPAGA"].AsInteger() == 0 ? 15 : 26, "X", normal);
    QString fiscal;
    if (!f["CPF_CNPJ_CONSIGNATARIO"].AsString().isEmpty())
        fiscal = "CNPJ:" + f["CPF_CNPJ_CONSIGNATARIO"].AsString();
    if (!f["RG_INSC_CONSIGNATARIO"].AsString().isEmpty())
        fiscal += " I.E.:" + f["RG_INSC_CONSIGNATARIO"].AsString();
    p.ImpF(23, 18, fiscal, comp17);
    p.ImpF(23, 77, Numero6(f["NUMERO_CTRC"].Value()), normal);

    // Cargo.
    p.ImpF(27, 5, Caixa(f["DESCRICAO_NATUREZA"].AsString(), 5, 20), normal);
    // A missing quantity leaves its box blank instead of printing a zero; the weight below follows
    // the same rule.
    p.ImpF(27, 20, f["QTDE_VOLUMES"].IsNull() ? QString() : FormatFloat("0", f["QTDE_VOLUMES"].AsFloat()), normal);
    p.ImpF(27, 29, Caixa(f["ESPECIE"].AsString(), 29, 47), normal);
    p.ImpF(27, 47, f["PESO_FATURA"].IsNull() ? QString() : Valor(f["PESO_FATURA"]), normal);
    p.ImpF(27, 57, Caixa(f["M3_LITROS"].AsString(), 57, 62), normal);
    p.ImpF(27, 62, Numero6(f["NOTA_SAIDA_TRANSPORTADA"].Value()), normal);
    // ImpD takes the column where the text ends, whereas ImpF takes the one where it begins, so
    // amounts of different lengths line up on the right.
    p.ImpD(27, 83, Valor(f["TOTAL_FATURA"]), normal);

    p.ImpF(31, 5, Caixa(f["MARCA_VEICULO"].AsString(), 5, 25), normal);
    p.ImpF(31, 25, f["PLACA"].AsString(), normal);
    // Right-aligned at 55: its box begins after the plate's seven characters and a blank.
    p.ImpD(31, 55, f["CIDADE_PLACA"].AsString().left(55 - 32), normal);
    p.ImpD(31, 79, f["UF_PLACA"].AsString(), normal);

    // Values.
    p.ImpF(35, 5, Valor(f["PESO_FRETE"]), comp17);
    p.ImpF(35, 16, Valor(f["VALOR_SUBTOTAL"]), normal);
    p.ImpF(35, 26, Valor(f["VALOR_SEC_CAT"]), comp17);
    p.ImpF(35, 29, Valor(f["VALOR_DESPESAS"]), comp17);
    p.ImpF(35, 32, Valor(f["VALOR_PEDAGIO"]), comp17);
    p.ImpF(35, 35, Valor(f["VALOR_OUTROS"]), comp17);
    p.ImpF(35, 44, Valor(f["VALOR_TOTAL"]), normal);
    // Without a tax rate the base, rate and tax boxes stay blank, not filled with zeros.
    if (f["ALIQUOTA"].AsFloat() > 0) {
        p.ImpF(35, 59, Valor(f["BASE_CALCULO"]), normal);
        p.ImpF(35, 68, FormatFloat("0.0", f["ALIQUOTA"].AsFloat()), normal);
        p.ImpF(35, 79, Valor(f["VALOR_ICMS"]), normal);
    }
    p.ImpF(38, 6, Caixa(f["CIDADE_COLETA"].AsString(), 6, 46), normal);
    p.ImpF(38, 46, f["CIDADE_ENTREGA"].AsString(), normal);

    // The observation and the insurance, in one line cut into the form's seven lines, at eight lines an inch.
    QString texto = RemoveChar(f["OBSERVACAO"].AsString());
    // Pairs of label and field, in printing order. A label goes out only with a value, so a bill
    // without insurance data adds nothing to its observation.
    const std::pair<const char*, const char*> extras[] = {{" RNTRC ", "NUMERO_RNTRC"},
                                                          {" SEGURADORA ", "SEGURADORA"},
                                                          {" APOLICE ", "NUMERO_APOLICE"},
                                                          {" AVERBACAO ", "AVERBACAO"}};
    for (const auto& [rotulo, campo] : extras)
        if (!f[campo].AsString().trimmed().isEmpty())
            texto += rotulo + RemoveChar(f[campo].AsString());
    // Tied to the insurer and not to its own field: ResponsavelSeguro turns a blank into
    // "REMETENTE", which would otherwise appear on bills without insurance.
    if (!f["SEGURADORA"].AsString().trimmed().isEmpty())
        texto += QString(" RESPONSAVEL SEGURO ") + ResponsavelSeguro(f["RESPONSAVEL_SEGURO"].Value());
    // Line breaks have to go before the cutting below, which counts characters to fill each line.
    texto = TextoEmUmaLinha(texto).trimmed();
    p.OitoLinhasPorPolegada(40, 46);
    p.ImpF(40, 59, texto.mid(0, 54), comp20);
    for (int linha = 41; linha <= 46; ++linha)
        p.ImpF(linha, 57, texto.mid(54 + (linha - 41) * 56, 56), comp20);
}

// Shows the manifest rows of the bill under the cursor in a preview without a print button, and
// marks its manifests as printed when the job is closed.
void TF_Fretes_CTRC::B_ImprimeManifestoClick()
{
    if (DBGrid1.SelectedCount() == 0)
        Refuse("É necessário selecionar o frete !", DBGrid1, Msg::Information);
    // Read once at the start, so that the rows shown and the manifests marked belong to the same
    // bill.
    const Variant frete = Q_Fretes["ID_FRETE_CTRC"].Value();
    RDprint.OpcoesPreview.Preview = true;
    RDprint.OpcoesPreview.BotaoImprimir = Invisivel;
    RDprint.FonteTamanhoPadrao = S20cpp;
    // Runs on every way out after this point, which includes the early return for a bill without
    // rows.
    const Finally fecha([&] {
        ExecSQL(sql::ManifestosImpressos, {{"ID_FRETE_CTRC", frete}});
        RDprint.Fechar();
    });
    RDprint.Abrir();
    const QString hoje = DateToStr(Today());
    const QString dia = hoje.left(2);
    const QString mes = MesExtenso(hoje.mid(3, 2).toInt()).toUpper();
    const QString ano = hoje.right(4);
    const QString cidade = SelectValue(sql::CidadeEmpresa, {{"EMPRESA", Empresa()}}).AsString();
    const TFonte letra{negrito, comp17};

    auto itens = CriaQuery(sql::Q_ItensManifesto, {{"ID_FRETE_CTRC", frete}});
    // Reads plate, company city and manifest number from the current row, so it is called inside
    // the loop, when the first row of a page is at hand.
    const auto cabecalho = [&] {
        RDprint.ImpF(0, 1, " ", {negrito, comp12});
        RDprint.ImpF(1, 1, " ", {negrito, comp12});
        RDprint.ImpF(3, 60, "PLACA:", letra);
        RDprint.ImpF(3, 68, itens["PLACA"].AsString(), letra);
        RDprint.ImpF(4, 123, itens["CIDADE_EMPRESA"].AsString(), letra);
        RDprint.ImpF(4, 151, Numero6(itens["NUMERO_MANIFESTO"].Value()), {negrito, comp12});
        RDprint.ImpF(5, 122, dia, letra);
        RDprint.ImpF(5, 125, "DE", letra);
        RDprint.ImpF(5, 128, mes, letra);
        RDprint.ImpF(5, 141, "DE", letra);
        RDprint.ImpF(5, 144, ano, letra);
    };
    // Declared ahead of the footer, which captures it by reference and prints the observation of
    // the last row written on the page.
    QString observacao;
    const auto rodape = [&] {
        RDprint.ImpF(45, 2, observacao, letra);
        RDprint.ImpF(45, 114, cidade, letra);
        RDprint.ImpF(45, 131, " / ", letra);
        RDprint.ImpF(45, 134, dia, letra);
        RDprint.ImpF(45, 137, "DE", letra);
        RDprint.ImpF(45, 140, mes, letra);
        RDprint.ImpF(45, 150, "DE", letra);
        RDprint.ImpF(45, 153, ano, letra);
    };
    if (itens.IsEmpty()) {
        // The bill's manifests are marked all the same, but a job without a page shows nothing.
        MessageDlg("Nenhuma Nota Fiscal encontrada nos manifestos do frete!", Msg::Information);
        return;
    }
    int linha = 9;
    bool novaPagina = true;
    for (TDataSet& item : itens) {
        // The header waits for the next row instead of being printed at the break, so no header
        // appears when the break came after the last row.
        if (std::exchange(novaPagina, false))
            cabecalho();
        observacao = item["OBSERVACAO"].AsString();
        RDprint.ImpF(linha, 2, item["NUMERO_CTRC"].AsString(), letra);
        RDprint.ImpF(linha, 17, item["SERIE_CTRC"].AsString(), letra);
        RDprint.ImpF(linha, 25, item["NOTA_SAIDA"].AsString(), letra);
        RDprint.ImpF(linha, 39, item["SERIE"].AsString(), letra);
        RDprint.ImpD(linha, 58, Valor(item["VALOR_TOTAL"]), letra);
        RDprint.ImpF(linha, 65, item["NOME_EMPRESA"].AsString(), letra);
        RDprint.ImpF(linha, 115, item["NOME_CLIENTE"].AsString(), letra);
        if (++linha > 41) {
            rodape();
            RDprint.Novapagina();
            linha = 9;
            novaPagina = true;
        }
    }
    // A last row that filled its page has had its footer at the break: a page of a footer alone, without header or
    // rows, would only waste a form.
    if (!novaPagina)
        rodape();
}
