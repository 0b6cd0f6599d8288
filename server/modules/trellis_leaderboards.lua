-- The leaderboards of Trellis Play: one for each game, named by the game's id. The game writes a player's
-- new best score itself, and a board keeps each player's best, highest first, with ranks.
local nk = require("nakama")

local games = {
    "pingpong", "tennis", "football", "headball", "squash", "ropejump", "bicycle", "driving", "bodyrace",
    "headcatch", "runner", "fly", "shooting", "duckhunt", "fruitcut", "forest", "rocket", "dualcars",
    "ballroad", "circulardodge", "dance", "pose", "drums", "musical", "bubbles", "fitshape", "ballpack",
}

local authoritative = false -- clients write their own scores
local sort_order = "desc"
local operator = "best"
local reset_schedule = nil -- never reset
local metadata = {}
local enable_ranks = true

-- A board that exists already is left as it is.
for _, id in ipairs(games) do
    nk.leaderboard_create(id, authoritative, sort_order, operator, reset_schedule, metadata, enable_ranks)
end
nk.logger_info(string.format("Trellis Play: %d leaderboards", #games))
