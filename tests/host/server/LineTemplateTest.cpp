// Placeholder rules of the server's reply templates.
#include <gtest/gtest.h>

#include <string>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "LineTemplate.h"

using host::LineTemplate;

namespace {

std::string substituted(const char* templateJson, const char* paramsJson) {
    rapidjson::Document params;
    params.Parse(paramsJson);
    rapidjson::Document value;
    value.Parse(templateJson);
    LineTemplate::Context context;
    context.params = &params;
    context.user = "ann";
    context.zone = "eu";
    context.clockMs = 1717300012345;
    LineTemplate::substitute(value, context, value.GetAllocator());
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

TEST(LineTemplateTest, PlaceholdersFollowTheirRules) {
    struct Case {
        const char* templ;
        const char* params;
        const char* expected;
    };
    const Case cases[] = {
        // The whole string is the placeholder: the parameter's own JSON type.
        {R"(["${param.a}"])", R"({"a":5})", "[5]"},
        {R"(["${param.a}"])", R"({"a":-2.5})", "[-2.5]"},
        {R"(["${param.a}"])", R"({"a":"x"})", R"(["x"])"},
        {R"(["${param.a}"])", R"({"a":{"b":[1,{"c":null}]}})", R"([{"b":[1,{"c":null}]}])"},
        {R"(["${param.a}"])", R"({"a":false})", "[false]"},
        {R"(["${param.a}"])", R"({"a":null})", "[null]"},
        {R"(["${param.a}"])", R"({})", "[null]"},
        {R"(["${param.}"])", R"({"a":1})", "[null]"},
        // A dotted name reaches into objects, when no parameter has the whole name.
        {R"(["${param.a.b}","${param.a.b.c}","q${param.a.b}"])", R"({"a":{"b":12}})", R"([12,null,"q12"])"},
        {R"(["${param.a.b}"])", R"({"a.b":1,"a":{"b":2}})", "[1]"},
        {R"(["${param.a.b}"])", R"({"a":[{"b":2}]})", "[null]"},
        // Inside a longer string: the text of the parameter, nothing when missing.
        {R"(["n=${param.a}"])", R"({"a":5})", R"(["n=5"])"},
        {R"(["${param.a}!"])", R"({"a":"x"})", R"(["x!"])"},
        {R"(["${param.a}${param.b}"])", R"({"a":1,"b":"2"})", R"(["12"])"},
        {R"(["o=${param.a}"])", R"({"a":{"k":[1]}})", R"(["o={\"k\":[1]}"])"},
        {R"(["[${param.a}]"])", R"({})", R"(["[]"])"},
        {R"(["${user}@${zone}"])", R"({})", R"(["ann@eu"])"},
        {R"(["${user}"])", R"({})", R"(["ann"])"},
        // The scenario clock: text in milliseconds or whole seconds, with an offset in the same unit.
        {R"(["${time_ms}"])", R"({})", R"(["1717300012345"])"},
        {R"(["${time_s}"])", R"({})", R"(["1717300012"])"},
        {R"(["${time_s+3600}","${time_ms-345}"])", R"({})", R"(["1717303612","1717300012000"])"},
        {R"(["at ${time_s+0}s"])", R"({})", R"(["at 1717300012s"])"},
        {R"(["${time_s+}","${time_s*2}","${time_s+1x}","${time_ss}","${time_s+1234567890123}"])", R"({})",
         R"(["${time_s+}","${time_s*2}","${time_s+1x}","${time_ss}","${time_s+1234567890123}"])"},
        // Unknown or unfinished placeholders stay as written.
        {R"(["${other}"])", R"({"other":1})", R"(["${other}"])"},
        {R"(["${param.a"])", R"({"a":1})", R"(["${param.a"])"},
        {R"(["$param.a"])", R"({"a":1})", R"(["$param.a"])"},
        // Nested, in objects and arrays; member names are left alone.
        {R"({"${param.a}":{"v":["${param.a}",{"w":"${param.a}"}]}})", R"({"a":3})",
         R"({"${param.a}":{"v":[3,{"w":3}]}})"},
        {R"({"n":1,"b":true})", R"({"a":3})", R"({"n":1,"b":true})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templ);
        EXPECT_EQ(substituted(c.templ, c.params), c.expected);
    }
}

TEST(LineTemplateTest, SentPlaceholdersReadTheObjectTheLineReadsAndMoveItsWholeNumbers) {
    rapidjson::Document sent;
    sent.Parse(R"({"id":12,"endtime":"1717321600","when":1000,"help_id":0,"name":"keep","deep":{"n":"7"}})");
    rapidjson::Document params;
    params.Parse("{}");
    struct Case {
        const char* templ;
        const char* expected;
    };
    const Case cases[] = {
        // Whole: the member with its own type; an offset makes text of the moved number.
        {R"(["${sent.id}","${sent.help_id}","${sent.endtime}","${sent.deep.n}","${sent.none}"])",
         R"([12,0,"1717321600","7",null])"},
        {R"(["${sent.endtime-60}","${sent.endtime+28800}","${sent.when-1000}","${sent.deep.n+3}"])",
         R"(["1717321540","1717350400","0","10"])"},
        {R"(["end ${sent.endtime-300}, ${sent.name}"])", R"(["end 1717321300, keep"])"},
        // No number to move, a bad offset or an unknown member with one: left as written; a name with no
        // offset is a member's, missing ones null.
        {R"(["${sent.name-1}","${sent.none+1}","${sent.endtime*2}","${sent.endtime-}","${sent.endtime-1x}"])",
         R"(["${sent.name-1}","${sent.none+1}",null,"${sent.endtime-}","${sent.endtime-1x}"])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templ);
        rapidjson::Document value;
        value.Parse(c.templ);
        LineTemplate::Context context;
        context.params = &params;
        context.sent = &sent;
        LineTemplate::substitute(value, context, value.GetAllocator());
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        value.Accept(writer);
        EXPECT_EQ(std::string(buffer.GetString()), c.expected);
    }
    // Outside a line that reads a sent object the placeholder stays as written.
    EXPECT_EQ(substituted(R"(["${sent.id}","${sent.id-1}"])", "{}"), R"(["${sent.id}","${sent.id-1}"])");
}

TEST(LineTemplateTest, ParamsThatAreNotAnObjectFillNothing) {
    EXPECT_EQ(substituted(R"(["${param.a}","x${param.a}"])", "[1]"), R"([null,"x"])");
}

TEST(LineTemplateTest, RendersTheLineShapesOfTheWireForm) {
    rapidjson::Document body;
    body.Parse(R"({"cmd":"e${param.c}","params":{"v":"${param.v}"}})");
    rapidjson::Document params;
    params.Parse(R"({"c":"x","v":[1]})");
    LineTemplate::Context context;
    context.params = &params;
    EXPECT_EQ(LineTemplate::message(body).render(context),
              R"({"type":"message","message":{"cmd":"ex","params":{"v":[1]}}})");

    rapidjson::Document args;
    args.Parse(R"({"errorMessage":"${param.c}"})");
    EXPECT_EQ(LineTemplate::event("${param.c}", args).render(context),
              R"({"type":"event","name":"${param.c}","args":{"errorMessage":"x"}})");
    EXPECT_EQ(LineTemplate::typed("login_ok", args).render(context),
              R"({"type":"login_ok","params":{"errorMessage":"x"}})");
    EXPECT_EQ(LineTemplate::raw("${param.c} as is", 7).render(context), "${param.c} as is");
    EXPECT_EQ(LineTemplate::raw("r", 7).delayMs(), 7);

    // Substituted text that holds a line break is escaped: a line stays one line.
    params.Parse(R"({"c":"a\nb","v":0})");
    EXPECT_EQ(LineTemplate::message(body).render(context),
              R"({"type":"message","message":{"cmd":"ea\nb","params":{"v":0}}})");
}

}  // namespace
