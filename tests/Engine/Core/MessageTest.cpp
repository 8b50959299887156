// Operations by name: messages to an object and upwards, argument conversion, and operations that
// are timed routines.
#include <charconv>

#include "CoreFixture.h"

namespace coretest {
namespace {
using engine::GameObject;
using engine::OpArg;
using engine::World;

// Its operations differ in what they take: int, float, string, nothing, bool, and one that is a
// routine. Each writes its label and the value it received to the trace, so a test sees both who
// was reached, in what order, and how the argument was converted.
class Receiver : public engine::Behaviour {
public:
    explicit Receiver(std::string label) : label_(std::move(label)) {}

    // Messages are sent by the names given here, which differ from the method names in their
    // capital letter. The parameter type of the method decides which arguments fit.
    static void registerOperations(engine::Operations<Receiver>& ops) {
        ops.add("Hit", &Receiver::hit);
        ops.add("Scale", &Receiver::scale);
        ops.add("Say", &Receiver::say);
        ops.add("Ping", &Receiver::ping);
        ops.add("Show", &Receiver::show);
        ops.add("Blink", &Receiver::blink);
    }

    void hit(int amount) { log("hit " + std::to_string(amount)); }
    // std::to_chars writes the shortest form that reads back as the same float, "2.5" where
    // std::to_string would give "2.500000". It adds no terminating zero, so the string is built
    // from the start of the buffer to the returned end.
    void scale(float factor) {
        char buf[32];
        log("scale " + std::string(buf, std::to_chars(buf, buf + sizeof buf, factor).ptr));
    }
    void say(const std::string& text) { log("say " + text); }
    void ping() { log("ping"); }
    void show(bool on) { log(on ? "shown" : "hidden"); }
    // The guard lives in the routine's frame and writes "c blink gone" when that frame is
    // destroyed, which shows after "blink off" that nothing was left behind.
    engine::Routine blink() {
        Guard guard{label_ + " blink"};
        log("blink on");
        co_await engine::WaitSeconds{0.5};
        log("blink off");
    }

private:
    void log(const std::string& what) { trace().push_back(label_ + " " + what); }
    std::string label_;
};

// Parent has two receivers, to show the order within one object, and Deaf has none, to show a
// message that finds no taker where it is sent.
class MessageTest : public CoreTest {
protected:
    void SetUp() override {
        load([](World& w) {
            GameObject& g = w.createObject("Grandparent");
            g.addComponent<Receiver>("g");
            GameObject& p = w.createObject("Parent", &g);
            p.addComponent<Receiver>("p1");
            p.addComponent<Receiver>("p2");
            GameObject& c = w.createObject("Child", &p);
            c.addComponent<Receiver>("c");
            w.createObject("Deaf", &c);
        });
    }
    GameObject& named(const char* name) { return *world.findIncludingInactive(name); }
};

TEST_F(MessageTest, MessageReachesEveryComponentOfTheObject) {
    EXPECT_TRUE(named("Parent").sendMessage("Ping"));
    EXPECT_EQ(drain(), (Seq{"p1 ping", "p2 ping"}));
    EXPECT_EQ(errors(), Seq{});
}

// The message goes to the object itself first, then up parent by parent, and within one object in
// the order its components were added. Deaf has no receiver, which is no error as long as one
// above it takes the message.
TEST_F(MessageTest, UpwardMessageReachesTheObjectAndEveryAncestor) {
    EXPECT_TRUE(named("Deaf").sendMessageUpwards("Hit", 3));
    EXPECT_EQ(drain(), (Seq{"c hit 3", "p1 hit 3", "p2 hit 3", "g hit 3"}));
    EXPECT_TRUE(named("Parent").sendMessageUpwards("Hit", 4));
    EXPECT_EQ(drain(), (Seq{"p1 hit 4", "p2 hit 4", "g hit 4"}));
    EXPECT_EQ(errors(), Seq{});
}

// A plain message does not climb: Child would take Hit, but Deaf does not pass it on. Child's case
// differs, as it has a receiver but no operation named Fly.
TEST_F(MessageTest, MessageNobodyReceivesWritesAnErrorLine) {
    EXPECT_FALSE(named("Deaf").sendMessage("Hit", 1));
    EXPECT_FALSE(named("Child").sendMessage("Fly"));
    EXPECT_FALSE(named("Deaf").sendMessageUpwards("Fly"));
    EXPECT_EQ(drain(), Seq{});
    EXPECT_EQ(errors(),
              (Seq{"message Hit sent to Deaf has no receiver", "message Fly sent to Child has no receiver",
                   "message Fly sent up from Deaf has no receiver"}));
}

// A text must fit as a whole: "2.5" and "1.5x" are refused, not cut short, and 99999999999 is
// above the int limit of 2147483647. A float is not taken for an int or a bool, even a whole one
// like 2.f, while an int is taken for a float, a bool or a text. An operation without a parameter
// ignores what it is sent.
TEST_F(MessageTest, ArgumentsAreConvertedToWhatTheOperationTakes) {
    struct Case {
        const char* operation;
        OpArg arg;
        std::string received; // "" when the argument does not fit
    } cases[] = {
        {"Hit", 7, "c hit 7"},
        {"Hit", std::string("7"), "c hit 7"},
        {"Hit", std::string("-12"), "c hit -12"},
        {"Hit", std::string("2.5"), ""},
        {"Hit", std::string("seven"), ""},
        {"Hit", std::string(""), ""},
        {"Hit", std::string("99999999999"), ""},
        {"Hit", OpArg{}, ""},
        {"Scale", 2.5f, "c scale 2.5"},
        {"Scale", std::string("0.25"), "c scale 0.25"},
        {"Scale", std::string("-3"), "c scale -3"},
        {"Scale", 4, "c scale 4"},
        {"Scale", std::string("1.5x"), ""},
        {"Scale", std::string("nan"), ""},
        {"Say", std::string("hola amigo"), "c say hola amigo"},
        {"Say", 5, "c say 5"},
        {"Ping", std::string("ignored"), "c ping"},
        {"Show", true, "c shown"},
        {"Show", 0, "c hidden"},
        {"Show", std::string("1"), "c shown"},
        {"Show", std::string("false"), "c hidden"},
        {"Show", std::string("yes"), ""},
        {"Show", 2.f, ""},
        {"Hit", 2.f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + engine::describe(c.arg));
        // Drops the error line of the case before, so that errors() is compared with this case
        // alone.
        log.clear();
        EXPECT_TRUE(
            named("Child").sendMessage(c.operation, c.arg)); // received, even when the argument is bad
        if (c.received.empty()) {
            EXPECT_EQ(drain(), Seq{});
            EXPECT_EQ(errors(), Seq{"operation " + std::string(c.operation) + " cannot take the argument " +
                                    engine::describe(c.arg)});
        } else {
            EXPECT_EQ(drain(), Seq{c.received});
            EXPECT_EQ(errors(), Seq{});
        }
    }
}

TEST_F(MessageTest, OperationThatIsARoutineIsStarted) {
    auto& child = *named("Child").getComponent<Receiver>();
    EXPECT_TRUE(named("Child").sendMessage("Blink"));
    EXPECT_EQ(drain(), Seq{"c blink on"}); // its first step at once
    // The routine is counted on the component that has the operation, as if it had started it
    // itself.
    EXPECT_EQ(child.runningRoutineCount(), 1);
    stepSeconds(0.5f);
    EXPECT_EQ(drain(), (Seq{"c blink off", "c blink gone"}));

    // Received, but an inactive object cannot run it.
    named("Child").setActive(false);
    log.clear();
    // True means that a receiver was found, not that the routine ran: the refusal shows up in the
    // error line and in the count of 0.
    EXPECT_TRUE(named("Child").sendMessage("Blink"));
    EXPECT_EQ(drain(), Seq{});
    EXPECT_EQ(errors(), Seq{"cannot start a routine on Child: the object is inactive"});
    EXPECT_EQ(child.runningRoutineCount(), 0);
}

} // namespace
} // namespace coretest
