// The automatic entry taxes of the item: whether they are in force, the ICMS, IPI and PIS/COFINS rules of its
// material written into the tax fields, which they lock, the message of a missing rule and the rules' viewer.
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.sql.h"
#include "purchasing/notas/regras/U_MsgRegraNaoLocalizada.h"
#include "purchasing/notas/regras/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "purchasing/notas/regras/U_RegraImpostoEntrada.h"

using sql = U_Nota_Entrada_Detalhe_Item_Novo_sql;

namespace {

// Null and blank text both count as 0, so an empty rule column fails the "> 0" tests in
// aplicaRegrasImposto exactly as a real zero does.
double Numero(const Variant& v)
{
    return v.IsNull() || v.AsString().trimmed().isEmpty() ? 0 : v.AsFloat();
}

// Works both ways: true disables the field and gives it the locked colour, false gives it back to
// the user. Colour and state change together, so a field's look tells whether it can be typed in.
void Trava(TControl& campo, bool trava)
{
    campo.SetEnabled(!trava);
    campo.SetColor(trava ? Color::Locked : Color::Window);
}

} // namespace

// Edits and their search buttons share this one list, hence the TControl pointers. A control added
// here is locked by bloqueiaCamposRegraImposto and has its column cleared by
// limpaCamposRegraImposto, so aplicaRegrasImposto has to open it wherever the user may still type.
std::vector<TControl*> TF_Nota_Entrada_Detalhe_Item_Novo::CamposRegraImposto()
{
    return {&DBEdit18,
            &b_cfop,
            &DBEdit20,
            &b_STributaria,
            &DBEdit4,
            &DBEdit16,
            &edtIcmsDiferido,
            &DBEdit45,
            &DBEdit37,
            &DbEdtReducaoAproveitamentoICMSST,
            &DbEdtAliquotaAproveitamentoICMSST,
            &Edt_AliquotaEstadoOrigem,
            &DBLCBFormatoICMSST,
            &DBEdit38,
            &SpeedButton11,
            &DBEdit5,
            &DBEdit49,
            &b_base_credito,
            &DBEdit50,
            &b_tipo_credito,
            &DBEdit51,
            &b_sit_pis_cofins,
            &DBEdit53,
            &DBEdit54,
            &DBEdit55};
}

// Leaves its answer in Sessao.vImpostoEntradaAutomatico. The automatic taxes hold only if the
// category is not a return, the feature is on and the entry date has reached the starting date.
void TF_Nota_Entrada_Detalhe_Item_Novo::verificaImpostoEntradaAutomatico()
{
    ItemSession& s = Sessao;
    const auto c =
        CriaQuery(sql::CategoriaDevolucao, {{"SEQUENCIAL_CATEGORIA_ENTRADA", Nota["SEQUENCIAL_CATEGORIA_ENTRADA"]}});
    // A return takes the taxes of the note it returns.
    if (c["DEVOLUCAO"].AsInteger() != 0) {
        s.vImpostoEntradaAutomatico = false;
        btnVisualizaRegrasImpostos.SetVisible(false);
        return;
    }
    // The flag is provisional here: a missing or later starting date turns it off again below.
    s.vImpostoEntradaAutomatico = ImpostoEntradaAutomaticoAtivo();
    if (s.vImpostoEntradaAutomatico) {
        s.vDataImpostoEntradaAutomatico = InicioImpostoEntradaAutomatico();
        // The null test comes first, so an absent date is not read as a number. Trunc drops the
        // time of day: with a start on the 10th at 14:00, a note entered on the 10th at 08:00 is
        // already in force.
        if (s.vDataImpostoEntradaAutomatico.IsNull() ||
            Trunc(Nota["DATA_ENTRADA"].AsFloat()) < Trunc(s.vDataImpostoEntradaAutomatico.AsFloat()))
            s.vImpostoEntradaAutomatico = false;
    }
    btnVisualizaRegrasImpostos.SetVisible(s.vImpostoEntradaAutomatico);
    if (s.vImpostoEntradaAutomatico)
        bloqueiaCamposRegraImposto();
}

// Locks without touching the values. The fields stay closed until aplicaRegrasImposto opens those
// that the rules leave empty.
void TF_Nota_Entrada_Detalhe_Item_Novo::bloqueiaCamposRegraImposto()
{
    for (TControl* campo : CamposRegraImposto())
        Trava(*campo, true);
    // The IPI situation's description takes the locked colour of the fields beside it.
    txtSituacaoIpi.SetColor(Color::Locked);
    // The boxes are not in CamposRegraImposto, as they take no locked colour and
    // limpaCamposRegraImposto does not clear them.
    for (TDBCheckBox* box : {&cbIcms, &cbIpi, &cbPis, &cbCofins, &CBICMSST, &cbxDifAliquota})
        box->SetEnabled(false);
}

// Brings the item back to "no rule applied" after a failure or a missing rule, so that no
// half-filled set of taxes stays in the fields.
void TF_Nota_Entrada_Detalhe_Item_Novo::limpaCamposRegraImposto()
{
    TQuery& item = MainTable;
    // Columns can be written only while the item is being edited or inserted. The locking below is
    // done in either case.
    if (item.Editing()) {
        // Controls without a data column, such as the buttons, give null in the cast and are
        // skipped.
        for (TControl* campo : CamposRegraImposto())
            if (auto* edit = dynamic_cast<TFieldControl*>(campo))
                item[edit->DataField()].Clear();
        // The descriptions are columns of their own. Left out, they would still describe codes
        // that have just been cleared.
        for (const char* descricao :
             {"DESCRICAO_NATUREZA_OPERACAO", "DESCRICAO_SITUACAO_TRIBUTARIA", "DESCRICAO_SITUACAO_IPI",
              "DESCRICAO_BASE_CREDITO", "DESCRICAO_TIPO_CREDITO", "DESCRICAO_SITUACAO_PIS_COFINS"})
            item[descricao].Clear();
    }
    // Needed even if the fields were locked before, as an earlier rule may have opened some of
    // them.
    for (TControl* campo : CamposRegraImposto())
        Trava(*campo, true);
}

// Writes a rule's value as if the user had typed it, then locks the field and its button. manejo
// chooses which of the field's handlers run: both, only the exit, or none.
void TF_Nota_Entrada_Detalhe_Item_Novo::EscreveRegra(TCustomEdit& campo, const Variant& valor, TControl* botao,
                                                     Manejo manejo)
{
    // OnEnter has to run before the write, as it records the old value that OnExit compares. For a
    // rate going from 5 to 10 it keeps 5; run after the write, it would keep 10 and the change
    // would go unseen.
    if (manejo == Manejo::EntraESai)
        campo.OnEnter();
    MainTable[campo.DataField()] = valor;
    if (manejo != Manejo::Nenhum)
        campo.OnExit();
    Trava(campo, true);
    if (botao)
        botao->SetEnabled(false);
}

// Returns true only if all three rules were found and applied. Each rule is written as soon as it
// is looked up, so a later failure or gap has to clear what the earlier ones wrote.
bool TF_Nota_Entrada_Detalhe_Item_Novo::aplicaRegrasImposto()
{
    TQuery& item = MainTable;
    TQuery& nota = Nota;
    // What a rule leaves empty stays to be typed.
    const auto abre = [](TControl& campo, TControl* botao = nullptr) {
        Trava(campo, false);
        if (botao)
            botao->SetEnabled(true);
    };
    // The flag is stored even when it is 0, but only a positive one recomputes the unit cost and
    // closes the box. An empty value therefore writes 0 and leaves the box's state alone.
    const auto credito = [&](TDBCheckBox& box, const Variant& valor) {
        item[box.DataField()] = qint64(Numero(valor));
        if (Numero(valor) > 0) {
            Valor_Unitario();
            box.SetEnabled(false);
        }
    };
    // Returns false so that a catch block can report, clear and leave the method in one statement.
    const auto falha = [&](const QString& texto, const std::exception& e, bool foca) {
        const auto* erro = dynamic_cast<const Exception*>(&e);
        MessageDlg(texto + "\r" + (erro ? erro->Message() : QString::fromUtf8(e.what())), Msg::Error);
        limpaCamposRegraImposto();
        if (foca && DBEdit1.CanFocus())
            DBEdit1.SetFocus();
        return false;
    };
    // The partner of the note: its supplier, or the customer of a note that has none.
    const bool fornecedor = nota["CODIGO_FORNECEDOR"].AsFloat() != 0;
    // Exactly one of the two sections of the statement is enabled, and the bound parameter has to
    // belong to that same section. The IPI and PIS/COFINS lookups use the result; the ICMS one
    // goes by the states instead.
    const Variant entidade =
        SelectValue(HabilitaTrechoSQL(HabilitaTrechoSQL(sql::EntidadeParceiro, {"FORNECEDOR"}, fornecedor), {"CLIENTE"},
                                      !fornecedor),
                    fornecedor ? NamedValues{{"CODIGO_FORNECEDOR", nota["CODIGO_FORNECEDOR"]}}
                               : NamedValues{{"CODIGO_CLIENTE", nota["CODIGO_CLIENTE"]}});

    // 1: ICMS
    const TRetornaRegra icms = BuscaRegraICMSEntrada(
        nota["SEQUENCIAL_CATEGORIA_ENTRADA"].Value(), nota["UF_CLIENTE_FORNECEDOR"].AsString(),
        nota["UF_EMPRESA"].AsString(), nota["NATUREZA_ESTABELECIMENTO"].Value(), nota["ENQUADRAMENTO"].Value(),
        item["ID_CLASSIFICACAO_FISCAL"].Value(), nota["DATA_ENTRADA"].Value());
    try {
        if (RegraEncontrada(icms)) {
            // The rule's id is kept in the item so that btnVisualizaRegrasImpostosClick can show
            // which rule was used. The IPI and PIS/COFINS ids are kept likewise.
            item["ID_PARAMETRO_IMP_ENT_ICMS"] = icms[0];
            if (Numero(icms[8]) > 0)
                EscreveRegra(DBEdit18, icms[8], &b_cfop);
            else
                abre(DBEdit18, &b_cfop);
            // Tested as text, not as a number: a situation code such as 00 is a real value but
            // would count as zero.
            if (!icms[9].AsString().trimmed().isEmpty())
                EscreveRegra(DBEdit20, icms[9], &b_STributaria);
            else
                abre(DBEdit20, &b_STributaria);
            // A rate of 18 is written and locked, while 0 or an empty one opens the field for
            // typing. A rule thus cannot impose a zero here.
            const auto valor = [&](TCustomEdit& campo, int posicao) {
                if (Numero(icms[posicao]) > 0)
                    EscreveRegra(campo, icms[posicao]);
                else
                    abre(campo);
            };
            valor(DBEdit4, 10);
            if (Sessao.V_TributacaoMonofasica) {
                BuscaAdRemCombustivel(Sessao.v_aliquota_adrem_icms, Sessao.v_indice_mistura,
                                      nota["DATA_ENTRADA"].Value(), item["CODIGO_MATERIAL"].Value());
                item["PERCENTUAL_INDICE_MISTURA"] = Sessao.v_indice_mistura;
            }
            valor(DBEdit16, 11);
            if (Numero(icms[15]) > 0)
                EscreveRegra(edtIcmsDiferido, icms[15], nullptr, Manejo::Sai);
            else
                abre(edtIcmsDiferido);
            if (Numero(icms[21]) > 0)
                EscreveRegra(DBEdit45, icms[21], nullptr, Manejo::Sai);
            // Manejo::Nenhum: these values are stored without running the fields' handlers.
            for (auto [campo, posicao] : std::initializer_list<std::pair<TCustomEdit*, int>>{
                     {&DbEdtReducaoAproveitamentoICMSST, 14}, {&DbEdtAliquotaAproveitamentoICMSST, 13}})
                if (Numero(icms[posicao]) > 0)
                    EscreveRegra(*campo, icms[posicao], nullptr, Manejo::Nenhum);
                else
                    abre(*campo);
            credito(cbIcms, icms[22]);
            credito(CBICMSST, icms[23]);
            credito(cbxDifAliquota, icms[24]);
            // Written even when empty, so a format from an earlier application does not survive.
            item["FORMATO_ICMS_ST_RETIDO"] = icms[25];
            if (!icms[25].AsString().trimmed().isEmpty()) {
                // Setting the column opens no list, so the handler for a choice in it is called by
                // hand.
                DBLCBFormatoICMSST.OnCloseUp();
                DBLCBFormatoICMSST.SetEnabled(false);
            }
            for (auto [campo, posicao] :
                 std::initializer_list<std::pair<TCustomEdit*, int>>{{&Edt_AliquotaEstadoOrigem, 26}, {&DBEdit37, 27}})
                if (Numero(icms[posicao]) > 0)
                    EscreveRegra(*campo, icms[posicao], nullptr, Manejo::Nenhum);
                else
                    abre(*campo);
            // Only positive values overwrite these columns; otherwise the item keeps what it had.
            for (auto [coluna, posicao] : std::initializer_list<std::pair<const char*, int>>{
                     {"MOTREDADREM", 28}, {"ADREMICMSRETEN", 29}, {"ADREMICMSRET", 30}, {"PERCENTUAL_DESTINO", 31}})
                if (Numero(icms[posicao]) > 0)
                    item[coluna] = icms[posicao];
            // Comes after the columns above, so they are already in the item when it runs.
            if (Sessao.V_TributacaoMonofasica)
                carregaParametrosMonofasico();
        }
    } catch (const std::exception& e) {
        return falha("Ocorreu um erro ao buscar as Regras de Impostos de ICMS para entrada desse produto: ", e, true);
    }

    // 2: IPI
    const TRetornaRegra ipi =
        BuscaRegraIPIEntrada(nota["SEQUENCIAL_CATEGORIA_ENTRADA"].Value(), item["ID_CLASSIFICACAO_FISCAL"].Value(),
                             entidade, nota["DATA_ENTRADA"].Value());
    try {
        if (RegraEncontrada(ipi)) {
            item["ID_PARAMETRO_IMP_ENT_IPI"] = ipi[0];
            // The situation goes before the rate because DBEdit38Exit hands DBEdit5 to its
            // validation. Done in this order, the rule has the last word on whether the rate is
            // locked.
            if (!ipi[5].AsString().trimmed().isEmpty())
                EscreveRegra(DBEdit38, ipi[5], &SpeedButton11);
            else
                abre(DBEdit38, &SpeedButton11);
            if (Numero(ipi[6]) > 0)
                EscreveRegra(DBEdit5, ipi[6]);
            else
                abre(DBEdit5);
            credito(cbIpi, ipi[12]);
        }
    } catch (const std::exception& e) {
        return falha("Ocorreu um erro ao buscar as Regras de impostos de IPI para entrada desse produto: ", e, false);
    }

    // 3: PIS/COFINS
    const TRetornaRegra pis = BuscaRegraPisCofinsEntrada(
        nota["SEQUENCIAL_CATEGORIA_ENTRADA"].Value(), item["ID_CLASSIFICACAO_FISCAL"].Value(),
        nota["ENQUADRAMENTO"].Value(), entidade, nota["DATA_ENTRADA"].Value());
    try {
        if (RegraEncontrada(pis)) {
            item["ID_PARAMETRO_IMP_ENT_PISCOFINS"] = pis[0];
            // The exit handlers of these codes check them against the item's CFOP, which is why
            // the ICMS rule is applied earlier.
            const auto codigo = [&](TCustomEdit& campo, TControl& botao, int posicao) {
                if (Numero(pis[posicao]) > 0)
                    EscreveRegra(campo, pis[posicao], &botao, Manejo::Sai);
                else
                    abre(campo, &botao);
            };
            codigo(DBEdit49, b_base_credito, 6);
            codigo(DBEdit50, b_tipo_credito, 7);
            // DBEdit51Exit may write the company's rates and set the PIS and COFINS boxes for a
            // new situation. The rule's own rates and credits follow, so they prevail.
            if (!pis[8].AsString().trimmed().isEmpty())
                EscreveRegra(DBEdit51, pis[8], &b_sit_pis_cofins);
            else
                abre(DBEdit51, &b_sit_pis_cofins);
            for (auto [campo, posicao] :
                 std::initializer_list<std::pair<TCustomEdit*, int>>{{&DBEdit53, 9}, {&DBEdit54, 10}})
                if (Numero(pis[posicao]) > 0)
                    EscreveRegra(*campo, pis[posicao]);
                else
                    abre(*campo);
            credito(cbPis, pis[17]);
            credito(cbCofins, pis[18]);
        }
    } catch (const std::exception& e) {
        return falha("Ocorreu um erro ao buscar as Regras de impostos de PIS/COFINS para entrada desse produto: ", e,
                     true);
    }

    // 4: a missing rule is told with what it is looked up by
    if (RegraEncontrada(icms) && RegraEncontrada(ipi) && RegraEncontrada(pis))
        return true;
    // All three lookups are done by now, so one message covers every gap: with only the IPI rule
    // missing the flags are false, true, false. It is shown before the fields are cleared.
    F_MsgRegraNaoLocalizada.Scoped(nota, item)
        ->ChamaTela(!RegraEncontrada(icms), !RegraEncontrada(ipi), !RegraEncontrada(pis));
    // All or nothing: the values of the rules that were found go too.
    limpaCamposRegraImposto();
    if (DBEdit1.CanFocus())
        DBEdit1.SetFocus();
    return false;
}

// A tax with no rule stored in the item is passed as 0.
void TF_Nota_Entrada_Detalhe_Item_Novo::btnVisualizaRegrasImpostosClick()
{
    TQuery& item = MainTable;
    F_Nota_Entrada_Detalhe_Item_RegrasImposto.Scoped()->ChamaTela(
        Numero(item["ID_PARAMETRO_IMP_ENT_ICMS"].Value()), Numero(item["ID_PARAMETRO_IMP_ENT_IPI"].Value()),
        Numero(item["ID_PARAMETRO_IMP_ENT_PISCOFINS"].Value()));
}
