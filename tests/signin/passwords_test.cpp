// Passwords are hashed; a sign-in check compares names without regard to case.
#include "SigninFixture.h"

#include "signin/Accounts.h"

using namespace signin;

TEST(Passwords, StoredValueIsAHashThatOnlyTheSamePasswordVerifies)
{
    const QString hash = hashPassword("Clave1");
    EXPECT_TRUE(isPasswordHash(hash));
    EXPECT_NE(hash, "Clave1");
    // Catches a stored value that merely wraps the clear text, which the inequality above would
    // let through.
    EXPECT_FALSE(hash.contains("Clave1"));
    // Two hashes of one password differ, so a match can be found only through verifyPassword, not
    // by comparing hash strings.
    EXPECT_NE(hashPassword("Clave1"), hash) << "salted";
    EXPECT_TRUE(verifyPassword("Clave1", hash));
    for (const char* typed : {"clave1", "Clave", "Clave1 ", ""})
        EXPECT_FALSE(verifyPassword(typed, hash)) << typed;

    // Old clear values verify exactly; nothing stored verifies nothing.
    EXPECT_TRUE(verifyPassword("$argon2id$", QString("$argon2id$")));
    EXPECT_FALSE(verifyPassword("abc", QString("ABC")));
    // Both texts are equal here, so exact comparison alone would accept them; an empty stored
    // value has to be refused first.
    EXPECT_FALSE(verifyPassword("", QString("")));
    EXPECT_FALSE(verifyPassword("x", QString("")));
    EXPECT_FALSE(verifyPassword("x", QVariant()));
}

class SignInCheckTest : public signin_testing::SigninTest {};

TEST_F(SignInCheckTest, OutcomeOfEachAttempt)
{
    addAccount("Ana", "Clave1", "Administrador");
    addAccount("VACIO", "", "Limitado", /*clear*/ true);
    addAccount("NULO", QString(), "Limitado", /*clear*/ true);
    // Sets a real SQL NULL, whatever addAccount stored for the null QString, so the check meets
    // NULL as well as VACIO's empty text.
    platform::execSql("UPDATE usuario SET \"Contraseña\" = NULL WHERE Id_Usuario = 'NULO'");
    struct Case {
        QString name, password;
        SignInOutcome outcome;
    } cases[] = {
        {"Ana", "Clave1", SignInOutcome::SignedIn},
        {"ANA", "Clave1", SignInOutcome::SignedIn},
        {"Ana", "clave1", SignInOutcome::WrongPassword},
        {"Ana", "", SignInOutcome::WrongPassword},
        {"An", "Clave1", SignInOutcome::UnknownUser},
        {"Ana' OR '1'='1", "x", SignInOutcome::UnknownUser},
        {"VACIO", "", SignInOutcome::WrongPassword},
        {"NULO", "x", SignInOutcome::WrongPassword},
        {"administrador", "", SignInOutcome::FirstPassword}, // the built-in, no password yet
    };
    // All attempts run against the same rows, so a refused one must not change the outcome of
    // those after it.
    for (const auto& c : cases) {
        const SignInCheck check = checkSignIn(c.name, c.password);
        EXPECT_EQ(check.outcome, c.outcome) << c.name.toStdString();
    }
    // The account carries the name as stored, "Ana", not as typed, "ANA".
    EXPECT_EQ(checkSignIn("ANA", "Clave1").account.name, "Ana");
}

TEST(Accounts, BlankMeansNothingButBlanks)
{
    for (const char* text : {"", " ", "          ", "\t"})
        EXPECT_TRUE(isBlank(text)) << text;
    // One character other than a blank is enough, even after a leading space, and "0" counts as
    // text.
    for (const char* text : {"a", " a", "0"})
        EXPECT_FALSE(isBlank(text)) << text;
}
