#include "platform/core/Files.h"
#include "platform/net/Json.h"
#include "platform/net/Mail.h"
#include "testing/Peers.h"
#include "testing/Test.h"

#include <QThread>

namespace {

using Cause = ENetworkError::Cause;

std::optional<Cause> FailureOf(const HttpClient& client, const QString& url)
{
    try {
        client.Get(url);
    } catch (const ENetworkError& error) {
        return error.cause;
    }
    return std::nullopt;
}

} // namespace

TEST(Http, SendsWhatItIsGivenAndCarriesARefusalBack)
{
    HttpPeer peer;
    peer.On("PUT", "/contas", {"{\"erro\":\"inválida\"}", 400});
    HttpClient client;
    client.SetBasicAuthentication("Aladdin", "open sesame");
    try {
        client.Put(peer.Url("/contas?" + UrlEncodeForm({{"nome", "a&ç"}})), QByteArray("a\0b", 3));
        FAIL();
    } catch (const EHttpError& error) {
        EXPECT_EQ(error.response.status, 400);
        EXPECT_EQ(error.response.Text(), "{\"erro\":\"inválida\"}");
    }
    const PeerRequest sent = peer.Requests().at(0);
    EXPECT_EQ(sent.query, "nome=a%26%C3%A7");
    EXPECT_EQ(sent.body, QByteArray("a\0b", 3));
    EXPECT_EQ(sent.headers.Value("authorization"), "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");

    client.SetBearerToken("x\r\nHost: other");
    EXPECT_ERROR(client.Get(peer.Url()), "Quebra de linha");
}

TEST(Http, EachFailureIsToldApart)
{
    HttpPeer peer;
    peer.On("GET", "/mudo", {.fault = PeerReply::Fault::Silence});
    peer.On("GET", "/metade", {.body = "0123456789", .fault = PeerReply::Fault::CutOff});
    HttpClient client;
    EXPECT_EQ(FailureOf(client, DeadAddress), Cause::Unreachable);
    EXPECT_EQ(FailureOf(client, peer.Url("/metade")), Cause::CutOff);
    EXPECT_EQ(FailureOf(client, "file:///etc/passwd"), Cause::Other);
    EXPECT_THROW(client.Download(peer.Url("/metade"), TestPath("a.pdf")), ENetworkError);
    EXPECT_FALSE(FileExists(TestPath("a.pdf")));
    client.TimeoutMilliseconds = 100;
    EXPECT_EQ(FailureOf(client, peer.Url("/mudo")), Cause::Timeout);
}

TEST(Http, WithoutALimitTheClientWaitsForASlowAnswer)
{
    HttpPeer peer;
    peer.On("GET", "/lento", [](const PeerRequest&) {
        QThread::msleep(400);
        return PeerReply{"ok"};
    });
    HttpClient client;
    client.TimeoutMilliseconds = 100;
    EXPECT_EQ(FailureOf(client, peer.Url("/lento")), Cause::Timeout);
    client.TimeoutMilliseconds = Connection::NoLimit;
    EXPECT_EQ(client.Get(peer.Url("/lento")).Text(), "ok");
}

TEST(Http, BothSidesProveWhoTheyAre)
{
    HttpPeer peer(HttpPeer::Security::TlsWithClientCertificate);
    peer.On("GET", "/", {"ok"});
    HttpClient client;
    client.ClientCertificate = Certificate::Issue("FRIGORIFICO").Pkcs12("1234");
    client.ClientCertificatePassword = "1234";
    EXPECT_EQ(FailureOf(client, peer.Url()), Cause::Certificate);

    TrustPeers();
    EXPECT_EQ(client.Get(peer.Url()).Text(), "ok");
    EXPECT_NE(FailureOf(HttpClient(), peer.Url()), std::nullopt);
}

TEST(Http, GoesThroughTheProxy)
{
    HttpPeer proxy;
    proxy.On("", "", {"ok"});
    HttpClient client;
    client.Proxy = proxy.Url();
    client.ProxyUser = "u";
    client.ProxyPassword = "p";
    EXPECT_EQ(client.Get(DeadAddress + "/a").Text(), "ok");
    EXPECT_EQ(proxy.Requests().at(0).headers.Value("Proxy-Authorization"), "Basic dTpw");
}

TEST(Mail, ReachesEveryRecipientWithItsAttachments)
{
    SmtpSink sink;
    const SmtpClient client{.Server = "127.0.0.1", .Port = sink.Port(), .User = "nfe", .Password = "1234"};
    WriteFile(TestPath("nota.pdf"), QByteArray(300, '\xFF'));
    MailMessage message{.From = "Expedição <nfe@a.test>",
                        .To = SplitAddresses("a@b.test; c@b.test,"),
                        .Bcc = {"oculto@a.test"},
                        .Subject = "Nota\r\nBcc: x@y.test",
                        .Body = "Olá",
                        .Attachments = {TestPath("nota.pdf")}};
    client.Send(message);

    const auto mail = sink.Received().at(0);
    EXPECT_EQ(mail.login + ' ' + mail.from, "nfe:1234 nfe@a.test");
    EXPECT_EQ(mail.recipients, QStringList({"a@b.test", "c@b.test", "oculto@a.test"}));
    EXPECT_TRUE(mail.Carries("Olá") && mail.Carries(QByteArray(300, '\xFF')));
    EXPECT_FALSE(mail.data.contains("Bcc") || mail.data.contains("oculto"));

    message.To << "recusado@b.test";
    EXPECT_THROW(client.Send(message), ENetworkError);
}

TEST(Json, KeepsOrderAndReadsAbsentMembersAsNull)
{
    const Json json = Json::Object({{"z", "ç\""}, {"a", Json::Array({1, 2.0, Currency(0.3), true, Null})}});
    EXPECT_EQ(json.Text(), R"({"z":"ç\"","a":[1,2,0.3,true,null]})");

    const Json read = Json::Parse(json.Text());
    EXPECT_EQ(read.Text(), json.Text());
    EXPECT_EQ(read["a"][2].AsString(), "0.3");
    EXPECT_TRUE(read["x"]["y"][3].IsNull());
    EXPECT_ERROR(read.Require("x"), "\"x\"");
    for (const QString& text : {QString(), QString("{\"a\":"), QString("1e999"), QString(100'000, '[')})
        EXPECT_THROW(Json::Parse(text), EConvertError);
}

TEST(Json, ATextKeepsEveryCharacterItWasSentWith)
{
    // An invisible character at the start of a text is the peer's, not a byte order mark to drop.
    const Json read = Json::Parse(R"({"\ufeffid":"\ufeff81","nul":"81\u000023"})");
    EXPECT_EQ(read.Names().front(), QStringView(u"\uFEFFid").toString());
    EXPECT_EQ(read.Items()[0].AsString(), QStringView(u"\uFEFF81").toString());
    EXPECT_EQ(read["nul"].AsString(), QString::fromLatin1("81\0"
                                                          "23",
                                                          5));
}

TEST(Json, ALargeObjectKeepsItsOrderAndFindsEachMember)
{
    QStringList members;
    for (int index = 999; index >= 0; --index)
        members << QString("\"m%1\":%1").arg(index);
    // A repeated name keeps its first place and takes the last value, as it does in a small object.
    Json read = Json::Parse("{" + members.join(',') + ",\"m500\":\"x\"}");
    ASSERT_EQ(read.Count(), 1000);
    EXPECT_EQ(read.Names().front() + read.Names().back(), "m999m0");
    EXPECT_EQ(read.Names()[499], "m500");
    EXPECT_EQ(read["m500"].AsString(), "x");
    for (int index = 0; index < 1000; index += 97)
        EXPECT_EQ(read[QString("m%1").arg(index)].AsInteger(), index);
    EXPECT_FALSE(read.Has("m1000"));
    // Members read in the order they come, and back, in large objects inside a list, one of them with a name twice.
    const Json grandes = Json::Parse("[0,{" + members.join(',') + "},{" + members.join(',') + ",\"m7\":\"y\"}]");
    QStringList errados;
    for (int index = 999; index >= 0; --index)
        for (const Json* objeto : {&grandes[1], &grandes[2]})
            if (const Json& membro = (*objeto)[objeto->Names()[999 - index]];
                membro.AsString() != QString::number(index))
                errados << objeto->Names()[999 - index] + '=' + membro.AsString();
    for (int index = 0; index < 1000; ++index)
        if (grandes[1][QString("m%1").arg(index)].AsInteger() != index)
            errados << QString("m%1").arg(index);
    EXPECT_EQ(errados, QStringList({"m7=y"}));
    EXPECT_EQ(grandes[2].Count(), 1000);

    read.Set("m3", "novo").Set("fim", 1);
    EXPECT_EQ(read.Names()[996], "m3");
    EXPECT_EQ(read["m3"].AsString() + read.Names().back() + read["fim"].AsString(), "novofim1");
    EXPECT_EQ(Json::Parse(read.Text()).Text(), read.Text());
    // A copy keeps an index of its own: what is set in one is not found in the other.
    Json copy = read;
    copy.Set("m3", "outro").Set("extra", 2);
    EXPECT_EQ(read["m3"].AsString() + copy["m3"].AsString(), "novooutro");
    EXPECT_TRUE(copy.Has("extra") && !read.Has("extra") && copy["m0"].AsInteger() == 0);

    // The items of a list share their names; changing one item changes none of the others.
    const Json lista = Json::Parse(R"([{"a":1,"b":2},{"a":3,"b":4},{"b":5,"a":6},{"a":7,"a":8},{"a":9,"a":10}])");
    Json segundo = lista[1];
    segundo.Set("c", 5).Set("a", 0);
    EXPECT_EQ(lista.Text(), R"([{"a":1,"b":2},{"a":3,"b":4},{"b":5,"a":6},{"a":8},{"a":10}])");
    EXPECT_EQ(segundo.Text(), R"({"a":0,"b":4,"c":5})");
    EXPECT_FALSE(lista[0].Has("c") || lista[1].Has("c"));

    // Room made in a small object keeps its members found as it grows; a value can take one of its own parts, and a
    // scalar becomes a container and back.
    Json reservado = Json::Object({{"a", 1}, {"b", 2}});
    reservado.Reserve(100);
    for (int index = 0; index < 50; ++index)
        reservado.Set(QString("n%1").arg(index), index);
    EXPECT_EQ(reservado.Count(), 52);
    EXPECT_EQ(reservado["a"].AsInteger() + reservado["b"].AsInteger() + reservado["n49"].AsInteger(), 52);
    Json arvore = Json::Parse(R"({"x":{"y":[1,{"z":"fim"}]}})");
    arvore = arvore["x"];
    EXPECT_EQ(arvore.Text(), R"({"y":[1,{"z":"fim"}]})");
    arvore = arvore["y"][1]["z"];
    EXPECT_EQ(arvore.Value().AsString() + QString::number(arvore.Count()), "fim0");
    arvore.Add(1).Add("dois");
    EXPECT_EQ(arvore.Text(), R"([1,"dois"])");
    arvore = Json(3.5);
    EXPECT_TRUE(arvore.Items().empty() && arvore.Names().empty() && arvore.AsFloat() == 3.5);

    // The depth is counted through arrays and objects alike, however wide the levels are.
    const QString deep = QString("{\"a\":[").repeated(100) + QString("]}").repeated(100);
    EXPECT_EQ(Json::Parse(deep).Text(), deep);
    EXPECT_ERROR(Json::Parse(QString("{\"a\":[").repeated(101) + QString("]}").repeated(101)), "níveis demais");
    EXPECT_ERROR(Json::Parse("[1,2,}"), "posição 6");
}
