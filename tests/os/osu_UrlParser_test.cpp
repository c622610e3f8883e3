#include "platform/os/osu_UrlParser.h"

#include <gtest/gtest.h>

TEST(osu_UrlParser, knows_urls)
{
    EXPECT_TRUE(osu_UrlParser::IsUrl("http://host/a"));
    EXPECT_TRUE(osu_UrlParser::IsUrl("z+a-1.b://h"));
    EXPECT_TRUE(osu_UrlParser::IsUrl("file:///a"));
    EXPECT_FALSE(osu_UrlParser::IsUrl("/a/b"));
    EXPECT_FALSE(osu_UrlParser::IsUrl("a/http://b"));
    EXPECT_FALSE(osu_UrlParser::IsUrl("http:/host"));
    EXPECT_FALSE(osu_UrlParser::IsUrl("://host"));
    EXPECT_FALSE(osu_UrlParser::IsUrl("1http://host"));
    EXPECT_FALSE(osu_UrlParser::IsUrl("ht tp://host"));
    EXPECT_FALSE(osu_UrlParser::IsUrl("http"));
    EXPECT_FALSE(osu_UrlParser::IsUrl(""));
}

TEST(osu_UrlParser, takes_a_url_apart)
{
    const struct
    {
        const char* url;
        const char* scheme;
        const char* host;
        int port;
        const char* path;
    } cases[] = {
        {"http://host:8080/a/b.yld", "http", "host", 8080, "/a/b.yld"},
        {"http://host/a", "http", "host", 0, "/a"},
        {"http://host", "http", "host", 0, ""},
        {"http://host:1", "http", "host", 1, ""},
        {"http://user:word@host:65535/a", "http", "host", 65535, "/a"},
        {"http://[::1]:99/a", "http", "[::1]", 99, "/a"},
        {"http://[::1]/a", "http", "[::1]", 0, "/a"},
        {"http://host:/a", "http", "host", 0, "/a"},
        {"http://host:65536/a", "http", "host", 0, "/a"},
        {"http://host:99999999999999999999/a", "http", "host", 0, "/a"},
        {"http://host:8x/a", "http", "host", 0, "/a"},
        {"http://host:-1/a", "http", "host", 0, "/a"},
        {"file:///a/b", "file", "", 0, "/a/b"},
        {"http://", "http", "", 0, ""},
        {"http://host/a:7/u@b", "http", "host", 0, "/a:7/u@b"},
        {"http://host:5//SCRATCH/a", "http", "host", 5, "//SCRATCH/a"},
        {"/plain/path", "", "", 0, ""},
        {"", "", "", 0, ""},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(osu_UrlParser::GetScheme(one.url), one.scheme) << one.url;
        EXPECT_EQ(osu_UrlParser::GetHost(one.url), one.host) << one.url;
        EXPECT_EQ(osu_UrlParser::GetPort(one.url), one.port) << one.url;
        EXPECT_EQ(osu_UrlParser::GetPath(one.url), one.path) << one.url;
    }
}
