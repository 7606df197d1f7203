-- Before any load: none and 0.
assert(ServerConfig.ResServerUrl == nil and ServerConfig.GamePort == 0)

ServerConfig.Load(dir .. "/server.json")
assert(ServerConfig.ResServerUrl == "http://127.0.0.1:8001/res")
assert(ServerConfig.NoticeUrl == "http://127.0.0.1:8001/notice.txt")
assert(ServerConfig.GameIp == "127.0.0.1")
assert(ServerConfig.GamePort == 7001 and math.type(ServerConfig.GamePort) == "integer")

for file, failure in pairs({["/missing.json"] = "FileNotFoundException", ["/not-json.txt"] = "FormatException"}) do
    fails(failure, function() ServerConfig.Load(dir .. file) end)
    assert(ServerConfig.ResServerUrl == "http://127.0.0.1:8001/res" and ServerConfig.GamePort == 7001,
        file .. " keeps the values")
end
